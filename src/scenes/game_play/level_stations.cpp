// A level's stations. Fuel points (tag "Fuel Point") stand ready from the start; the service,
// tyre and wash stations (tags "Service Point", "Tire Point", "Wash Point") are hidden until the
// player accepts a request. The wash carries its water, hidden until a wash runs.
#include <string>

#include "content/level_data.h"
#include "economy/fuel_fill.h"
#include "economy/station_markers.h"
#include "economy/wash_point.h"
#include "level/bus_setting.h"
#include "level/level_manager.h"
#include "platform/core/engine.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/level_parts.h"
#include "scenes/game_play/placed_boxes.h"

namespace bus {

void BuildStations(GamePlayBuild& b, GameObject* level, const LevelData& data, LevelManager& manager) {
    GameObject* stations = b.engine.CreateObject("Stations", level);
    // The first fuel point is parked on by the bus itself; any further one does its own parking.
    for (std::size_t i = 0; i < data.fuelStations.size(); ++i) {
        const char* tag = i == 0 ? "Fuel Point" : "Fuel Station";
        GameObject* point = TriggerVolume(b.engine, stations, "FuelPoint " + std::to_string(i), data.fuelStations[i], tag);
        if (i == 0) continue;
        auto* fill = point->AddComponent<FuelFill>();
        fill->controls = b.setting->controls;
        fill->fuelPayPanel = b.setting->fuelAmoutSelectionPanel;
        fill->fuelFillingPanel = b.setting->fuelFillPanel;
        fill->msgText = b.fuelMessage;
        fill->fillingText = b.fillingText;
        fill->fillImage = b.stationRing;
    }

    manager.OilChange = TriggerVolume(b.engine, stations, "ServiceStation", data.serviceStation, "Service Point");
    manager.tireChange = TriggerVolume(b.engine, stations, "TyreStation", data.tyreStation, "Tire Point");
    manager.washActive = TriggerVolume(b.engine, stations, "WashStation", data.washStation, "Wash Point");
    auto* wash = manager.washActive->AddComponent<WashPoint>();
    wash->water = b.engine.CreateObject("water", manager.washActive);
    wash->water->SetActive(false);
    manager.OilChange->AddComponent<BusService>();
    manager.tireChange->AddComponent<TireChange>();
    for (GameObject* station : {manager.OilChange, manager.tireChange, manager.washActive}) station->SetActive(false);
}

}  // namespace bus
