// The fuel a running engine burns in one physics step.
#pragma once

namespace bus {

struct FuelTank {
    // Level after one step: level - rpm / 10000 * rate * dt, kept within 0..capacity (so fuel
    // put in above the capacity is cut back at the next step).
    static float Burn(float level, float capacity, float rpm, float rate, float dt);
};

}  // namespace bus
