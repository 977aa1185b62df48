// A level's stations. Fuel points (tag "Fuel Point") stand ready from the start; the service,
// tyre and wash stations (tags "Service Point", "Tire Point", "Wash Point") are hidden until the
// player accepts a request. The wash carries its water, hidden until a wash runs.
#include <string>

#include "content/level_data.h"
#include "level/level_manager.h"
#include "platform/core/engine.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/level_parts.h"
#include "scenes/game_play/placed_boxes.h"

namespace bus {

void BuildStations(GamePlayBuild& b, GameObject* level, const LevelData& data, LevelManager& manager) {
    GameObject* stations = b.engine.CreateObject("Stations", level);
    for (std::size_t i = 0; i < data.fuelStations.size(); ++i)
        TriggerVolume(b.engine, stations, "FuelPoint " + std::to_string(i), data.fuelStations[i], "Fuel Point");

    manager.OilChange = TriggerVolume(b.engine, stations, "ServiceStation", data.serviceStation, "Service Point");
    manager.tireChange = TriggerVolume(b.engine, stations, "TyreStation", data.tyreStation, "Tire Point");
    manager.washActive = TriggerVolume(b.engine, stations, "WashStation", data.washStation, "Wash Point");
    b.engine.CreateObject("water", manager.washActive)->SetActive(false);
    for (GameObject* station : {manager.OilChange, manager.tireChange, manager.washActive}) station->SetActive(false);
}

}  // namespace bus
