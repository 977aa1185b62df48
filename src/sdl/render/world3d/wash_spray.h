// The water of a running wash: a gantry rolling to and fro along the bay, jets of droplets from
// its posts on both sides onto the bus, and foam on the ground. Everything moves with game time,
// so a paused game holds the water still.
#pragma once
#include <glm/vec3.hpp>

namespace bus::sdl {

struct WashSpray {
    static constexpr int kDropsPerSide = 40;
    static constexpr int kDrops = kDropsPerSide * 2;
    static constexpr int kFoam = 36;

    float gantryZ = 0;               // along the bay from its centre, metres
    int drops = 0;                   // 0 while the water stands still
    glm::vec3 drop[kDrops];          // in the bay's frame (x across, y up, z along)
    int foam = 0;
    glm::vec3 foamAt[kFoam];         // on the ground; y holds the patch's radius
};

// The spray at game time `t` seconds in a bay of `width` by `length` metres; nothing while the
// water does not run.
void WashSprayAt(bool running, double t, float width, float length, WashSpray& out);

}  // namespace bus::sdl
