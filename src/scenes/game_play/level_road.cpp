// What stands along a level's roads: speed signs and cameras, traffic signals with their
// red-light volumes, toll plazas with their barriers, traffic groups and their activators,
// weather zones, rescue walls, the second-city trigger and the road patches with their scenery.
// The city scenery itself is made from templates when the level asks for it.
#include <stdexcept>
#include <string>

#include "content/content_set.h"
#include "content/level_data.h"
#include "economy/active_rescue.h"
#include "level/active_next_city.h"
#include "level/active_next_patch.h"
#include "level/level_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "rules/speed_limit.h"
#include "rules/toot_plaza_trigger.h"
#include "scenes/game_play/city_part_builder.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/level_parts.h"
#include "scenes/game_play/physics_layers.h"
#include "scenes/game_play/placed_boxes.h"

namespace bus {

namespace {

void SpeedZones(GamePlayBuild& b, GameObject* level, const LevelData& data) {
    GameObject* group = b.engine.CreateObject("SpeedLimits", level);
    for (const SpeedLimitZone& zone : data.speedLimitZones) {
        auto* start = TriggerVolume(b.engine, group, "SpeedLimit " + std::to_string(zone.limitKmh), zone.startSign)
                          ->AddComponent<SpeedLimit>();
        start->speedLimit = zone.limitKmh;
        start->startLimitSpeed = true;
        TriggerVolume(b.engine, group, "SpeedLimit End", zone.endSign)->AddComponent<SpeedLimit>()->endLimitSpeed = true;
        TriggerVolume(b.engine, group, "SpeedCamera", zone.camera)->AddComponent<SpeedCamera>();
    }
    for (const TriggerBox& camera : data.speedCameras)
        TriggerVolume(b.engine, group, "SpeedCamera", camera)->AddComponent<SpeedCamera>();
}

void TollPlazas(GamePlayBuild& b, GameObject* level, const LevelData& data) {
    GameObject* group = b.engine.CreateObject("TollPlazas", level);
    for (const TollPlaza& plaza : data.tollPlazas) {
        GameObject* volume = TriggerVolume(b.engine, group, "TollPlaza " + plaza.name, plaza.trigger);
        volume->SetLayer(layers::kPlazas);  // traffic cars pass these, and no other trigger
        GameObject* barrier = b.engine.CreateObject("Boom", volume);  // drawn by the traffic layer
        PlaceOnGround(barrier, plaza.barrier);
        auto* arm = barrier->AddComponent<Animator>();
        arm->clips.push_back({"Raise", 1.5, "Tool", false, {}});
        arm->clips.push_back({"Lower", 1.5, "Back", false, {}});
        volume->AddComponent<TootPlazaTrigger>()->toolPlazaAnimator = arm;
    }
}

void Weather(GamePlayBuild& b, GameObject* level, const LevelData& data) {
    GameObject* group = b.engine.CreateObject("WeatherZones", level);
    for (const WeatherZone& zone : data.weatherZones)
        TriggerVolume(b.engine, group, "WeatherZone " + std::to_string(zone.weatherIndex), zone.trigger);
}

void Rescue(GamePlayBuild& b, GameObject* level, const LevelData& data) {
    GameObject* group = b.engine.CreateObject("RescueColliders", level);
    for (std::size_t i = 0; i < data.rescueColliders.size(); ++i)
        SolidBox(b.engine, group, "Rescue " + std::to_string(i), data.rescueColliders[i], layers::kObstacles)
            ->AddComponent<ActiveRescue>();
}

const CityPart& PartNamed(const LevelData& data, const std::string& name) {
    const CityPart* part = data.FindCityPart(name);
    if (!part) throw std::runtime_error(data.fileName + ": no city part named '" + name + "'");
    return *part;
}

void CitySwaps(GamePlayBuild& b, GameObject* level, const LevelData& data, LevelManager& manager) {
    manager.homeCity = CityPartTemplate(PartNamed(data, data.homeCity), level);
    manager.nextCity = CityPartTemplate(PartNamed(data, data.nextCity), level);
    TriggerVolume(b.engine, level, "SecondCityTrigger", data.secondCityTrigger)->AddComponent<ActiveNextCity>();

    GameObject* patches = b.engine.CreateObject("RoadPatches", level);
    for (std::size_t i = 0; i < data.roadPatches.size(); ++i) {
        const RoadPatch& patch = data.roadPatches[i];
        // The patch in place at the start is scenery of the scene; its successor is made when
        // the bus reaches the patch trigger.
        auto* swap = TriggerVolume(b.engine, patches, "RoadPatch " + std::to_string(i), patch.trigger)
                         ->AddComponent<ActiveNextPatch>();
        swap->homePatch = BuildCityPart(b.engine, PartNamed(data, patch.homePatch), patches);
        swap->nextPath = CityPartTemplate(PartNamed(data, patch.nextPatch), patches);
    }
}

}  // namespace

void BuildRoadFeatures(GamePlayBuild& b, GameObject* level, const LevelData& data, LevelManager& manager) {
    SpeedZones(b, level, data);
    TollPlazas(b, level, data);
    BuildTraffic(b, level, data, &data == &b.content.levels[static_cast<std::size_t>(b.level)]);
    Weather(b, level, data);
    Rescue(b, level, data);
    CitySwaps(b, level, data, manager);
}

}  // namespace bus
