/*
 * Drags a rear axle behind a moving joint and returns the bend; the axle left by one call is where
 * the next starts.
 */
#include "sdl/render/world3d/trailer_follow.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace bus::sdl {

float TrailerFollow::Follow(glm::vec2 joint, glm::vec2 forward, float length) {
    length = std::max(length, 0.5f);
    const glm::vec2 right{forward.y, -forward.x};
    glm::vec2 d = joint - axle;
    // A joint almost on the axle gives no direction to follow, so it also starts afresh.
    if (!placed || glm::length(d) > length * 2 || glm::length(d) < 1e-4f) {
        placed = true;
        axle = joint - forward * length;
        return 0;
    }
    d = glm::normalize(d);
    float turn = std::atan2(glm::dot(d, right), glm::dot(d, forward));
    turn = std::clamp(turn, -kMaxRadians, kMaxRadians);
    // Placed from the limited turn, so the axle stays exactly `length` from the joint even when
    // the bend was cut back.
    axle = joint - (forward * std::cos(turn) + right * std::sin(turn)) * length;
    return turn;
}

}  // namespace bus::sdl
