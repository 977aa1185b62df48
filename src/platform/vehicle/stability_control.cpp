#include "platform/vehicle/stability_control.h"

#include <algorithm>
#include <cmath>

namespace bus {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kUndersteerGradient = 0.0025f;  // s^2/m: a bus is meant to run a little wide
constexpr float kDeadBand = 0.04f;              // rad/s of error left alone
constexpr float kMinSpeed = 3.0f;               // m/s: no correction at walking pace
constexpr float kGain = 6.0f;                   // 1/s: how hard the error is pulled back
constexpr float kWheelPairBrake = 0.35f;        // share of the weight one side's brakes can use
}  // namespace

StabilityOutput StabilityCorrection(const StabilityInput& in) {
    StabilityOutput out;
    float u = in.forwardSpeed;
    if (std::fabs(u) < kMinSpeed) return out;
    float wanted = u * std::tan(in.steerAngle) / (in.wheelbase + kUndersteerGradient * u * u);
    float limit = 0.85f * in.grip * kGravity / std::fabs(u);
    wanted = std::clamp(wanted, -limit, limit);
    out.wantedYawRate = wanted;

    float error = in.yawRate - wanted;
    if (std::fabs(error) <= kDeadBand) return out;
    float excess = std::fabs(error) - kDeadBand;
    float maxTorque = kWheelPairBrake * in.grip * in.mass * kGravity * in.trackWidth * 0.5f;
    // Never more than what removes the whole error within the step.
    float needed = std::min(kGain * excess * in.yawInertia, std::fabs(error) * in.yawInertia / in.dt);
    float torque = std::min(needed, maxTorque);
    out.yawTorque = error > 0 ? -torque : torque;
    out.brakeForce = torque / (in.trackWidth * 0.5f);
    out.throttleScale = std::clamp(1.0f - 2.0f * excess, 0.3f, 1.0f);
    out.active = true;
    return out;
}

}  // namespace bus
