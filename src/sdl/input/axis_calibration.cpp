/*
 * Turns raw joystick readings into steering and pedal amounts measured from a stored rest
 * position.
 */
#include "sdl/input/axis_calibration.h"

#include <algorithm>
#include <cmath>

namespace bus::sdl {

namespace {
float PastDeadZone(float v, float deadZone) {
    const float a = std::fabs(v);
    if (a <= deadZone) return 0;
    // Rescaled so the output grows from 0 at the edge of the dead zone: with a dead zone of 0.1,
    // 0.55 reads 0.5.
    return std::copysign(std::min(1.0f, (a - deadZone) / (1 - deadZone)), v);
}
}  // namespace

float RawAxis(int value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

void AxisCalibration::SetRest(float raw) {
    rest = std::clamp(raw, -1.0f, 1.0f);
    calibrated = true;
}

float AxisCalibration::Centred(float raw, float deadZone) const {
    const float d = raw - rest;
    const float span = d > 0 ? 1 - rest : 1 + rest;
    // A rest at the very end leaves no travel on that side to divide by.
    if (span <= 1e-3f) return 0;
    return PastDeadZone(std::clamp(d / span, -1.0f, 1.0f), deadZone);
}

float AxisCalibration::Pedal(float raw, float deadZone) const {
    // It travels away from the end it rests at; one resting in the middle counts either way.
    float travel;
    // With a rest of -1, a raw 0 gives 1 / 2, half pressed.
    if (rest <= -0.5f) travel = (raw - rest) / (1 - rest);
    else if (rest >= 0.5f) travel = (rest - raw) / (1 + rest);
    else travel = std::fabs(raw - rest) / (1 - std::fabs(rest));
    return std::max(0.0f, PastDeadZone(std::clamp(travel, 0.0f, 1.0f), deadZone));
}

}  // namespace bus::sdl
