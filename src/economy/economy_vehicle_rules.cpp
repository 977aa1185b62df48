#include "economy/economy_vehicle_rules.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus {

namespace {
// Only the driven bus speaks to the level controller: a parked one in the garage has no say.
BusSetting* ControllerOf(VehicleController& vc) {
    BusSetting* s = vc.engine().FindFirstActive<BusSetting>();
    return s && s->controllerV3 == &vc ? s : nullptr;
}
}  // namespace

void InstallEconomyVehicleRules() {
    VehicleRules& rules = VehicleController::Rules();
    rules.emptyTank = [](VehicleController& vc) {
        if (BusSetting* s = ControllerOf(vc)) s->LowFuelPanelActive();
    };
    rules.overturned = [](VehicleController& vc) {
        if (BusSetting* s = ControllerOf(vc)) s->ResetActive();
    };
}

}  // namespace bus
