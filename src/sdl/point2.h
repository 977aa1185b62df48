// A point on the canvas or the screen, in pixels.
#pragma once

namespace bus::sdl {

struct Point2 {
    float x = 0;
    float y = 0;
};

inline Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
inline Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
inline Point2 operator*(Point2 a, float s) { return {a.x * s, a.y * s}; }

}  // namespace bus::sdl
