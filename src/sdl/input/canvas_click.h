// A press, drag or release of the mouse or a finger at a point of the 1280x720 canvas.
#pragma once
#include <cstdint>

namespace bus::sdl {

struct CanvasClick {
    enum class Phase : std::uint8_t { Press, Move, Release };
    Phase phase = Phase::Press;
    float x = 0;  // canvas pixels
    float y = 0;
    std::int64_t pointer = 0;  // 0 the mouse, else the finger's id + 1
};

}  // namespace bus::sdl
