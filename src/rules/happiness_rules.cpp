/*
 * Fills three hooks of the vehicle layer's shared rules; the two that need a level controller look
 * it up when their event comes, so no hook holds a pointer into a scene.
 */
#include "rules/happiness_rules.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus {

namespace {
constexpr float kCrashKmh = 40;  // a crash at this speed or slower upsets nobody
}

void InstallHappinessRules() {
    VehicleRules& rules = VehicleController::Rules();
    rules.hardBrake = [](VehicleController& v) {
        BusSetting* bs = v.engine().FindFirstActive<BusSetting>();
        if (!bs) return;
        // Runs before the flag is raised, so HappLevel starts with isBreak as earlier events left
        // it.
        bs->HappLevel();
        BusSetting::isBreak = true;
    };
    rules.brakeReleased = [](VehicleController&) { BusSetting::isBreak = false; };
    rules.crash = [](VehicleController& v, const Collision&) {
        if (v.speedKmh <= kCrashKmh) return;
        if (BusSetting* bs = v.engine().FindFirstActive<BusSetting>()) bs->HappyLevelDetect();
    };
}

}  // namespace bus
