// The rear section of an articulated bus, drawn as a towed body: its axle follows the joint the
// way a trailer's does (it moves only along the line to the joint), so the bus bends through a
// bend by the angle its own path gives and straightens out after it.
#pragma once
#include <glm/vec2.hpp>

namespace bus::sdl {

struct TrailerFollow {
    static constexpr float kMaxRadians = 0.96f;  // about 55 degrees: the bellows' limit

    glm::vec2 axle{0};  // the rear axle on the ground (world x, z)
    bool placed = false;

    // Moves the axle after the joint (world x, z), the front section pointing along `forward`
    // (x, z, unit), `length` metres from joint to axle. Returns the rear section's turn against
    // the front about the up axis, in radians: positive turns its forward towards the bus's right.
    // A jump of the joint (a new place, a reset) puts the rear straight behind.
    float Follow(glm::vec2 joint, glm::vec2 forward, float length);
};

}  // namespace bus::sdl
