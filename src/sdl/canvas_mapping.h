// Maps between window pixels and the 1280x720 canvas when the picture is letterboxed: scaled to
// fit, centred, with bars on the sides that do not match its shape.
#pragma once
#include "sdl/point2.h"

namespace bus::sdl {

class CanvasMapping {
public:
    // The window's drawable size in pixels (not its size in screen points on a high-dpi display).
    void SetWindowSize(int widthPx, int heightPx);

    float scale() const { return scale_; }  // window pixels per canvas pixel
    float offsetX() const { return offsetX_; }  // left bar, window pixels
    float offsetY() const { return offsetY_; }  // top bar, window pixels

    Point2 ToCanvas(Point2 windowPx) const;
    Point2 ToWindow(Point2 canvas) const;
    // A touch reports where it is as a share of the window, 0..1 on each axis.
    Point2 NormalizedToCanvas(float nx, float ny) const;
    bool InsideCanvas(Point2 canvas) const;

private:
    int width_ = 1280;
    int height_ = 720;
    float scale_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
};

}  // namespace bus::sdl
