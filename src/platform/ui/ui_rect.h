// A rectangle in the reference canvas: 1280x720 pixels, origin top left, y down.
#pragma once

namespace bus {

constexpr float kCanvasWidth = 1280;
constexpr float kCanvasHeight = 720;

struct UiRect {
    float x = 0, y = 0;  // top-left corner, canvas pixels
    float w = 0, h = 0;  // size, canvas pixels

    // Half-open, so two rectangles that share an edge never both claim a point on it.
    constexpr bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    constexpr bool operator==(const UiRect&) const = default;

    static constexpr UiRect FullCanvas() { return {0, 0, kCanvasWidth, kCanvasHeight}; }
};

}  // namespace bus
