/*
 * Lowers a fuel level by engine speed and time; a negative capacity counts as 0.
 */
#include "platform/vehicle/fuel_tank.h"

#include <algorithm>

namespace bus {

float FuelTank::Burn(float level, float capacity, float rpm, float rate, float dt) {
    float next = level - (rpm / 10000.0f) * rate * dt;
    return std::clamp(next, 0.0f, std::max(0.0f, capacity));
}

}  // namespace bus
