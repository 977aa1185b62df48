/*
 * Chooses between selling fuel and the free way on by the room in the tank, and records the point
 * in both cases.
 */
#include "economy/fuel_stop.h"

#include "level/bus_setting.h"
#include "platform/core/show.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus {

void OpenFuelPanels(BusSetting* setting, const VehicleController* vehicle, const FuelPanels& panels,
                    GameObject& point) {
    Show(panels.controls, false);
    // With a capacity of 100, a level of 94 has room and 95 does not, as the comparison is strict.
    // A missing vehicle counts as no room.
    const bool room = vehicle && vehicle->fuelLevel < vehicle->fuelCapacity - kNearlyFullMargin;
    if (room) {
        Show(panels.fuelPayPanel, true);
        Show(panels.fillingText, true);
        Show(panels.msgText, false);
        if (setting) setting->FuelSliderValueSet();
    } else {
        Show(panels.fuelFillingPanel, true);
        Show(panels.msgText, true);
        Show(panels.fillingText, false);
        // Nothing to buy: OK, for nothing, is the way on.
        if (setting) {
            setting->ResetfuelAmout();
            // Written after the reset, so zero is the amount that stands when OK is pressed.
            setting->fuelAmount = 0;
            Show(setting->okButtonFill, true);
        }
    }
    if (setting) setting->SetFuelPoint(&point);
}

}  // namespace bus
