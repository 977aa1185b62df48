// Horizontal alignment of the lines of a label.
#pragma once

#include <cstdint>

namespace bus::sdl {

enum class TextAlign : std::uint8_t { Left, Centre, Right };

}  // namespace bus::sdl
