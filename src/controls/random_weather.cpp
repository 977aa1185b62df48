/*
 * Picks one listed object at scene start, shows it, and passes the preset index of its
 * WeatherChange to the active sky; an empty list changes nothing.
 */
#include "controls/random_weather.h"

#include <string>

#include "controls/weather_change.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/sky/sky_system.h"

namespace bus {

void RandomWeather::OnSceneStart() {
    if (weather.empty()) return;
    GameObject* chosen = weather[engine().random().Range(0, static_cast<int>(weather.size()))];
    Show(chosen, true);
    const WeatherChange* look = chosen ? chosen->GetComponent<WeatherChange>() : nullptr;
    SkySystem* sky = engine().FindFirstActive<SkySystem>();
    if (!sky || !look) return;
    sky->ChangeWeather(look->weatherIndex, true);
    // The index is set in content, so it is checked before it picks a name; outside the table no
    // log line is written.
    if (look->weatherIndex >= 0 && look->weatherIndex < SkySystem::PresetCount())
        engine().log().Write(std::string("weather at the start: ") + kWeatherPresets[look->weatherIndex].name);
}

void RandomWeather::Describe(ClassBuilder<RandomWeather>& b) { b.Field("weather", &RandomWeather::weather); }

}  // namespace bus
