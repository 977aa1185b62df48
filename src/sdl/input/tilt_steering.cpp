#include "sdl/input/tilt_steering.h"

#include <algorithm>
#include <cmath>

namespace bus::sdl {

namespace {
constexpr float kRad2Deg = 57.29578f;
}

void TiltSteering::Accelerometer(float x, float y, float z) {
    (void)z;
    if (!std::isfinite(x) || !std::isfinite(y) || (x == 0 && y == 0)) return;
    haveAccel_ = true;
    // At rest the sensor reads the road's push upwards; rolled right by a, the pad's right-hand
    // axis sees -g sin a of it and its up axis g cos a.
    rollDeg_ = std::atan2(-x, y) * kRad2Deg;
}

void TiltSteering::Gyroscope(float x, float y, float z) {
    (void)x;
    (void)y;
    if (!std::isfinite(z)) return;
    haveGyro_ = true;
    gyroRollRate_ = -z * kRad2Deg;  // a clockwise roll, seen by the player, turns about -z
}

void TiltSteering::Update(float dt) {
    if (haveAccel_ || !haveGyro_ || dt <= 0) return;
    rollDeg_ += gyroRollRate_ * dt;
    rollDeg_ -= rollDeg_ * std::min(1.0f, gyroReturn * dt);
    rollDeg_ = std::clamp(rollDeg_, -90.0f, 90.0f);
}

float TiltSteering::steer() const {
    if (!active()) return 0;
    const float a = std::fabs(rollDeg_);
    if (a <= deadZoneDegrees) return 0;
    const float s = (a - deadZoneDegrees) / std::max(1.0f, fullLockDegrees - deadZoneDegrees);
    return std::copysign(std::min(1.0f, s), rollDeg_);
}

}  // namespace bus::sdl
