#include "platform/vehicle/roll_model.h"

#include <algorithm>
#include <cmath>

namespace bus {

namespace {
constexpr float kGravity = 9.81f;
}

float RollModel::TippingAngle(const RollFigures& f) {
    return std::atan2(f.trackWidth * 0.5f, f.cgHeight);
}

void RollModel::Step(const RollFigures& f, float tyreAccel, float contactAccel, float dt) {
    // Work on the side the bus leans to, as if it leaned left, and mirror back at the end.
    float side = angle > 0 || (angle == 0 && rate >= 0) ? 1.0f : -1.0f;
    float phi = angle * side;
    float omega = rate * side;
    // A right-hand acceleration throws the body left: towards positive lean.
    float tyre = tyreAccel * side;
    float contact = contactAccel * side;

    float half = f.trackWidth * 0.5f;
    float c = std::cos(phi);
    float s = std::sin(phi);
    float inertia = f.mass * (f.cgHeight * f.cgHeight + half * half);

    float overturn = f.mass * (tyre * (f.cgHeight * c + half * s) +
                               contact * ((f.cgHeight - f.impactHeight) * c + half * s));
    float gravityHold = f.mass * kGravity * (half * c - f.cgHeight * s);
    float spring = f.stiffness * phi + f.damping * omega;
    // The springs push back until the inner wheels lift; then only gravity over the outer ones.
    float restore = std::min(spring, gravityHold);

    omega += (overturn - restore) / inertia * dt;
    phi += omega * dt;
    if (phi >= kLyingAngle) {  // the side hits the road
        phi = kLyingAngle;
        omega = std::min(omega, 0.0f);
    }
    angle = phi * side;
    rate = omega * side;
}

}  // namespace bus
