// A level's traffic: the traffic controller (hidden until the activators switch it on) with the
// lane graph of the level's roads, its signals with their red-light volumes, its groups of cars,
// and the activation volumes along the route. Cars are made only for the level the scene shows:
// the other level objects stay hidden for the whole scene.
#include <string>
#include <vector>

#include "content/level_data.h"
#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/traffic/traffic_light.h"
#include "platform/traffic/traffic_system.h"
#include "rules/traffic_activator.h"
#include "rules/traffic_light_fine.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/level_parts.h"
#include "scenes/game_play/physics_layers.h"
#include "scenes/game_play/placed_boxes.h"

namespace bus {

namespace {

constexpr float kStartClear = 40.0f;  // m around the bus's start with no car placed

std::vector<TrafficRoad> RoadsOf(const LevelData& data) {
    std::vector<TrafficRoad> roads;
    for (const RoadSegment& r : data.roads) {
        TrafficRoad t;
        for (const GroundPoint& p : r.points) t.points.push_back({p.x, 0, p.z});
        t.width = r.width;
        t.lanes = r.lanes;
        roads.push_back(std::move(t));
    }
    return roads;
}

void Signals(GamePlayBuild& b, GameObject* controller, TrafficSystem& system, const LevelData& data) {
    GameObject* group = b.engine.CreateObject("Signals", controller);
    for (const TrafficSignal& signal : data.trafficSignals) {
        GameObject* pole = b.engine.CreateObject("Signal " + signal.name, group);
        PlaceOnGround(pole, signal.pole);
        auto* light = pole->AddComponent<TrafficLight>();
        light->greenSeconds = signal.greenSeconds;
        light->yellowSeconds = signal.yellowSeconds;
        light->redSeconds = signal.redSeconds;
        light->offsetSeconds = signal.offsetSeconds;
        // The fine volume exists only while the signal shows red: the light cycle shows it.
        GameObject* volume = TriggerVolume(b.engine, pole, "RedLight", signal.redLightVolume);
        volume->AddComponent<TrafficLightFine>();
        volume->SetActive(false);
        light->fineVolume = volume;
        if (!system.AddSignal(light)) b.engine.log().Write(data.fileName + ": signal " + signal.name + " stands at no junction");
    }
}

}  // namespace

void BuildTraffic(GamePlayBuild& b, GameObject* level, const LevelData& data, bool withCars) {
    GameObject* controller = b.engine.CreateObject("TrafficController", level);
    auto* system = controller->AddComponent<TrafficSystem>();
    system->carLayer = layers::kTraffic;
    system->carTag = "Player";  // cars raise toll barriers for themselves and pay nothing
    system->busMask = (1u << layers::kBus) | (1u << layers::kBusBody);
    system->keepClear = {data.start.x, 0, data.start.z};
    system->keepClearRadius = kStartClear;
    system->Configure(RoadsOf(data), 0x7aff1c00u + static_cast<std::uint64_t>(data.index));
    Signals(b, controller, *system, data);

    GameObject* groupsRoot = b.engine.CreateObject("TrafficGroups", controller);
    std::vector<GameObject*> groups;
    for (const TrafficGroup& g : data.trafficGroups) {
        GameObject* group = b.engine.CreateObject("TrafficGroup " + g.name, groupsRoot);
        group->SetActive(false);  // shown by the activators
        if (withCars) system->AddGroup(group, g.roads, g.cars);
        groups.push_back(group);
    }
    controller->SetActive(false);  // switched on 2 s after the scene starts

    GameObject* activators = b.engine.CreateObject("TrafficActivators", level);
    for (std::size_t i = 0; i < data.trafficActivators.size(); ++i) {
        const TrafficActivation& a = data.trafficActivators[i];
        auto* activator = TriggerVolume(b.engine, activators, "TrafficActivator " + std::to_string(i), a.trigger)
                              ->AddComponent<TrafficActivator>();
        activator->trafficfirst = groups[static_cast<std::size_t>(a.firstGroup)];
        activator->traffic = groups[static_cast<std::size_t>(a.group)];
    }
    if (withCars) b.setting->trafficController = controller;
}

}  // namespace bus
