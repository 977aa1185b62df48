// Decodes UTF-8 one code point at a time, never reading past the end of the text.
#pragma once

#include <cstddef>
#include <string_view>

namespace bus::sdl {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point starting at byte `pos` and moves `pos` past it. A malformed or
// truncated sequence yields U+FFFD and consumes one byte, so a broken label still shows
// something and every byte offset stays on a boundary the caller has seen.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace bus::sdl
