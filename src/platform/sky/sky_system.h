// The sky and weather of a level: the time of day, the weather preset, the outside temperature,
// and the events a scene binds to when night falls, day breaks or the weather changes.
//
// The clock runs with scaled game time, so a pause stops the day: one whole day takes
// `dayMinutes` of game time. Daylight rises between 05:30 and 07:00 and sets between 18:00 and
// 19:30; it is "night" while daylight is below one half. A weather change sets the current
// preset at once (readers of `weather()` see the new one) and blends the look and the
// temperature over `blendSeconds`. The outside temperature is the city's mean plus the preset's
// swing for the time of day (coldest before dawn, warmest mid-afternoon), unless held.
// Everything here is a function of game time and the calls made, so a run is deterministic.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/sky/weather_preset.h"

namespace bus {

class GameObject;

class SkySystem : public Component {
public:
    // Set while the scene is built (content: the city's day and climate).
    float dayMinutes = 24;       // game minutes per whole day; 0 or less stops the clock
    float meanTemperature = 20;  // degrees C, the city's climate
    float blendSeconds = 4;      // a weather change blends over this many game seconds
    // The object the weather is around: the driven bus, set by the scene builder and again when
    // the game resumes with another bus from the garage.
    GameObject* player = nullptr;

    // Bound by the scene; each listener is called once per event, in the order bound.
    std::vector<std::function<void()>> nightFalls;
    std::vector<std::function<void()>> dayBreaks;
    std::vector<std::function<void()>> weatherChanged;

    static int PresetCount() { return static_cast<int>(kWeatherPresets.size()); }

    float hour() const { return hour_; }  // 0 .. 24
    // Jumps the clock; crossing dusk or dawn fires its event once the scene runs (before that,
    // it is the starting hour, and scene start reports the night or day it starts in).
    void SetHour(float hour);
    int weather() const { return weather_; }
    // Changes to preset `index`, blending over blendSeconds (at once when `now`). An index
    // outside the presets is ignored with a log line. Fires weatherChanged, also when the preset
    // stays the same, as a trigger driven through twice reports twice.
    void ChangeWeather(int index, bool now = false);

    float Temperature() const;          // degrees C outside, now
    void HoldTemperature(float celsius); // stays at this until released
    void ReleaseTemperature();

    bool isNight() const { return night_; }
    float Daylight() const;     // 0 night .. 1 full day, from the clock alone
    float NightAmount() const;  // 0 .. 1: how dark it looks, weather included
    float RainAmount() const;   // 0 .. 1, blended
    float FogAmount() const;    // 0 .. 1, blended
    Color SkyColour() const;

    void OnSceneStart() override;
    void OnFrame() override;

private:
    float Blend() const;  // 0 just changed .. 1 fully the current preset
    template <class F>
    float Mixed(F field) const;
    void WatchNight();
    static void Fire(const std::vector<std::function<void()>>& listeners);

    float hour_ = 9;
    int weather_ = 0;
    int previous_ = 0;
    double blendStart_ = -1e9;  // game time the last change began
    bool night_ = false;
    bool started_ = false;      // night events fire only once the scene runs
    bool held_ = false;
    float heldTemperature_ = 0;
};

}  // namespace bus
