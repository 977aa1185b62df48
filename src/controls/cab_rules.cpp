#include "controls/cab_rules.h"

#include "level/bus_setting.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus {

void HandbrakeRule(VehicleController& vc) { vc.handbrakeInput = BusSetting::brake ? 1.0f : 0.0f; }

void CruiseRule(VehicleController& vc, CruiseMemory& held) {
    const bool own = held.holding && held.vehicle == &vc && vc.throttleInput == kCruiseThrottle;
    if (!BusSetting::isCriuseControl) {
        // Cruise went off while it held the throttle: let go of it rather than leave the bus
        // driving on a pedal nobody presses.
        if (own) vc.throttleInput = 0;
        held.holding = false;
        return;
    }
    if (vc.throttleInput > 0 && !own) {
        vc.topSpeed = BusSetting::busMaxSpeedOrignal;
        held.holding = false;
        return;
    }
    vc.throttleInput = kCruiseThrottle;
    vc.topSpeed = static_cast<float>(BusSetting::criuseSpeed);
    held.holding = true;
    held.vehicle = &vc;
}

void InstallCabRules() {
    VehicleRules& rules = VehicleController::Rules();
    rules.handbrake = &HandbrakeRule;
    rules.cruise = [held = CruiseMemory{}](VehicleController& vc) mutable { CruiseRule(vc, held); };
}

}  // namespace bus
