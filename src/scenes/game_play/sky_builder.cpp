// The sky of the game-play scene: the sky and weather system set from the shown city's day and
// climate, the lights component bound to its night, day and weather events, the weather the
// level starts in, street lamps along the shown city's roads, the weather zones' triggers, the
// wiper's end-of-sweep event, the clock and temperatures on the screen, the happiness drop sound
// and the happiness rules inside the vehicle layer.
#include <cmath>
#include <string>

#include "content/content_set.h"
#include "content/level_data.h"
#include "controls/active_lights.h"
#include "controls/light_active_deactive.h"
#include "controls/random_weather.h"
#include "controls/weather_change.h"
#include "controls/wiper_controller.h"
#include "level/bus_setting.h"
#include "platform/anim/animator.h"
#include "platform/anim/light.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/sky/sky_system.h"
#include "rules/happiness_rules.h"
#include "rules/sky_readout.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/scene_art.h"

namespace bus {

namespace {

constexpr float kLampSpacing = 45;  // m along a road
constexpr float kLampHeight = 7;    // m

// Lamps on alternate kerbs of every road, each a light pointing straight down.
void StreetLamps(GamePlayBuild& b, GameObject* level, const LevelData& data) {
    GameObject* holder = b.engine.CreateObject("StreetLights", level);
    auto* street = holder->AddComponent<LightActiveDeactive>();
    street->lights = b.engine.CreateObject("Lamps", holder);
    int n = 0;
    for (const RoadSegment& road : data.roads) {
        float next = kLampSpacing / 2;  // along the current piece, where the next lamp stands
        for (std::size_t i = 1; i < road.points.size(); ++i) {
            const GroundPoint p = road.points[i - 1], q = road.points[i];
            const float dx = q.x - p.x, dz = q.z - p.z;
            const float len = std::sqrt(dx * dx + dz * dz);
            const float ux = len > 0 ? dx / len : 0, uz = len > 0 ? dz / len : 0;
            float at = next;
            for (; at < len; at += kLampSpacing, ++n) {
                const float side = (n % 2 ? 1.0f : -1.0f) * (road.width / 2 + 1.0f);
                GameObject* lamp = b.engine.CreateObject("Lamp", street->lights);
                lamp->SetLocalPosition({p.x + ux * at + uz * side, kLampHeight, p.z + uz * at - ux * side});
                lamp->SetEulerAngles({90, 0, 0});
                auto* light = lamp->AddComponent<Light>();
                light->spotAngle = 110;
                light->range = 15;
                light->intensity = 1.4f;
                light->color = {1.0f, 0.8f, 0.5f, 1};
            }
            next = at - len;
        }
    }
}

// The weather zones the level builder placed ("WeatherZone <index>") get their trigger component.
void WeatherZones(GameObject* level, const LevelData& data) {
    GameObject* zones = level->FindChild("WeatherZones");
    if (!zones) return;
    const auto& list = zones->children();
    for (std::size_t i = 0; i < list.size() && i < data.weatherZones.size(); ++i)
        list[i]->AddComponent<WeatherChange>()->weatherIndex = data.weatherZones[i].weatherIndex;
}

void StartingWeather(GamePlayBuild& b, GameObject* sky, const LevelSky& city) {
    auto* random = b.engine.CreateObject("RandomWeather", sky)->AddComponent<RandomWeather>();
    for (int index : city.randomWeather) {
        GameObject* choice =
            b.engine.CreateObject(std::string("Weather ") + kWeatherPresets[static_cast<std::size_t>(index)].name,
                                  &random->gameObject());
        choice->AddComponent<WeatherChange>()->weatherIndex = index;
        choice->SetActive(false);
        random->weather.push_back(choice);
    }
}

void Wipers(BusSetting& s) {
    for (GameObject* bus : s.Buses) {
        GameObject* wiper = bus ? bus->FindChild("Wiper") : nullptr;
        Animator* sweep = wiper ? wiper->GetComponent<Animator>() : nullptr;
        if (!sweep) continue;
        auto* controller = wiper->AddComponent<WiperController>();
        for (AnimationClip& clip : sweep->clips) clip.onEnd = [controller] { controller->WiperOff(); };
    }
}

}  // namespace

void BuildSky(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    const LevelSky& city = b.content.levels.empty() ? LevelSky{} : b.content.levels[static_cast<std::size_t>(b.level)].sky;

    GameObject* skyObject = b.engine.CreateObject("Sky");
    auto* sky = skyObject->AddComponent<SkySystem>();
    sky->dayMinutes = city.dayMinutes;
    sky->meanTemperature = city.meanTemperature;
    sky->SetHour(city.startHour);
    if (b.bus < static_cast<int>(s.Buses.size())) sky->player = s.Buses[static_cast<std::size_t>(b.bus)];

    auto* lights = b.engine.CreateObject("ActiveLights")->AddComponent<ActiveLights>();
    lights->rainWeather = kRainWeather;
    sky->nightFalls.push_back([lights] { lights->OnLights(); });
    sky->dayBreaks.push_back([lights] { lights->OffLights(); });
    sky->weatherChanged.push_back([lights] { lights->WeatherChange(); });
    StartingWeather(b, skyObject, city);

    if (b.levels)
        for (std::size_t i = 0; i < b.levels->children().size() && i < b.content.levels.size(); ++i) {
            // Another city comes with another scene load, so only the shown one needs its lamps.
            if (static_cast<int>(i) == b.level) StreetLamps(b, b.levels->children()[i], b.content.levels[i]);
            WeatherZones(b.levels->children()[i], b.content.levels[i]);
        }
    Wipers(s);

    auto* readout = b.engine.CreateObject("SkyReadout")->AddComponent<SkyReadout>();
    readout->outside = s.outerTempratureText;
    readout->cabin = s.inerTempratureText;
    // The time of day, in a box under the temperatures.
    const UiRect box{16, 324, 220, 46};
    GameObject* clockBox = &b.ui.Panel(b.screen, "ClockBox", box, ui::kHudBox)->gameObject();
    readout->clock = b.ui.Label(clockBox, "skyClock", "--:--", UiKit::At(box, 8, 0, 204, 46), 24, TextAlign::Left);
    s.happinessAudio = s.gameObject().AddComponent<AudioSource>();
    s.happinessDropSound = Sound("happinessDrop");
    InstallHappinessRules();
}

}  // namespace bus
