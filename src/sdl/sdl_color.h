// Conversions between the engine's float colours and SDL's byte colours, and small colour maths.
#pragma once
#include <SDL2/SDL_pixels.h>

#include <algorithm>
#include <cstdint>

#include "platform/core/math.h"

namespace bus::sdl {

inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

inline SDL_Color Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r, g, b, a};
}

inline SDL_Color WithAlpha(SDL_Color c, float alphaScale) {
    c.a = static_cast<std::uint8_t>(std::clamp(c.a * alphaScale, 0.0f, 255.0f));
    return c;
}

// t = 0 gives a, 1 gives b.
inline SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(x + (static_cast<float>(y) - x) * t + 0.5f);
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// Each channel times the other's (both 0..255 meaning 0..1), as a tint does.
inline SDL_Color Multiply(SDL_Color a, SDL_Color b) {
    auto mul = [](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((static_cast<unsigned>(x) * y + 127) / 255);
    };
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

inline SDL_Color Lighten(SDL_Color c, float t) { return Mix(c, {255, 255, 255, c.a}, t); }
inline SDL_Color Darken(SDL_Color c, float t) { return Mix(c, {0, 0, 0, c.a}, t); }

}  // namespace bus::sdl
