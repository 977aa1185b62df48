/*
 * Fits the canvas into the window at one scale for both axes and converts points between the two.
 */
#include "sdl/canvas_mapping.h"

#include <algorithm>

#include "platform/ui/ui_rect.h"

namespace bus::sdl {

void CanvasMapping::SetWindowSize(int widthPx, int heightPx) {
    // At least 1, because ToCanvas divides by the scale made from these sizes.
    width_ = std::max(widthPx, 1);
    height_ = std::max(heightPx, 1);
    // A 1920x1200 window gives min(1.5, 1.67) = 1.5, which leaves bars of 60 pixels above and
    // below.
    scale_ = std::min(width_ / kCanvasWidth, height_ / kCanvasHeight);
    offsetX_ = (width_ - kCanvasWidth * scale_) / 2;
    offsetY_ = (height_ - kCanvasHeight * scale_) / 2;
}

Point2 CanvasMapping::ToCanvas(Point2 w) const { return {(w.x - offsetX_) / scale_, (w.y - offsetY_) / scale_}; }

Point2 CanvasMapping::ToWindow(Point2 c) const { return {c.x * scale_ + offsetX_, c.y * scale_ + offsetY_}; }

Point2 CanvasMapping::NormalizedToCanvas(float nx, float ny) const {
    return ToCanvas({nx * width_, ny * height_});
}

bool CanvasMapping::InsideCanvas(Point2 c) const {
    return c.x >= 0 && c.y >= 0 && c.x < kCanvasWidth && c.y < kCanvasHeight;
}

}  // namespace bus::sdl
