// The cab's two rules inside the vehicle's input step: the handbrake toggle holds the handbrake
// input, and cruise control holds half throttle under the cruise speed until the pedal takes over.
#pragma once

namespace bus {

class VehicleController;

inline constexpr float kCruiseThrottle = 0.5f;

// Sets both rules on VehicleController::Rules(); setting them again starts them afresh.
void InstallCabRules();

// The rules themselves, for the vehicle layer and for tests. The cruise rule keeps what it wrote
// last in `held`, so a throttle input it set itself is not taken for the pedal in the next step.
struct CruiseMemory {
    const VehicleController* vehicle = nullptr;
    bool holding = false;  // the throttle input is the rule's own half throttle
};
void HandbrakeRule(VehicleController& vehicle);
void CruiseRule(VehicleController& vehicle, CruiseMemory& held);

}  // namespace bus
