// Electronic stability control: compares the yaw rate with the one the driver asks for and
// brakes against the difference.
//
// The wanted yaw rate is the steady-state bicycle answer to the steer angle, held within what
// the grip can carry at this speed. Past a small dead band the error is fought with a yaw torque
// such as braking one side's wheels makes (bounded by the brake a wheel pair can put down over
// half the track), with the matching brake force slowing the bus, and the throttle is cut while
// the correction runs.
#pragma once

namespace bus {

struct StabilityInput {
    float forwardSpeed = 0;  // m/s
    float yawRate = 0;       // rad/s, positive turning right
    float steerAngle = 0;    // rad, positive right
    float wheelbase = 6.0f;  // m
    float grip = 0.8f;
    float mass = 12000;       // kg
    float yawInertia = 150000;  // kg m^2
    float trackWidth = 2.1f;  // m
    float dt = 0.02f;
};

struct StabilityOutput {
    float yawTorque = 0;      // N m, positive turning right
    float brakeForce = 0;     // N, to add to the service brake
    float throttleScale = 1;  // multiply the throttle by this
    float wantedYawRate = 0;  // rad/s
    bool active = false;
};

StabilityOutput StabilityCorrection(const StabilityInput& in);

}  // namespace bus
