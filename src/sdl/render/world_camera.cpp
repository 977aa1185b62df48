/*
 * Set caches the heading's axes and the world box round the viewport's corners, and the visibility
 * queries then only compare against that box until the next Set.
 */
#include "sdl/render/world_camera.h"

#include <algorithm>
#include <cmath>

namespace bus::sdl {

void WorldCamera::Set(float centreX, float centreZ, float headingDeg, float zoom, Point2 anchor, UiRect viewport) {
    cx_ = centreX;
    cz_ = centreZ;
    heading_ = headingDeg;
    // Keeps ToWorld, which divides by the zoom, from dividing by zero.
    zoom_ = std::max(zoom, 0.01f);
    anchor_ = anchor;
    viewport_ = viewport;
    const float r = headingDeg * kDeg2Rad;
    // Heading 90 gives forward (1, 0) and right (0, -1): east is up, south is right.
    fwdX_ = std::sin(r);
    fwdZ_ = std::cos(r);
    rightX_ = std::cos(r);
    rightZ_ = -std::sin(r);
    const Point2 corners[4] = {{viewport.x, viewport.y},
                               {viewport.x + viewport.w, viewport.y},
                               {viewport.x + viewport.w, viewport.y + viewport.h},
                               {viewport.x, viewport.y + viewport.h}};
    visible_ = {1e30f, 1e30f, -1e30f, -1e30f};
    // ToWorld reads the fields set above, so this must follow them.
    for (const Point2& c : corners) {
        const Vec3 w = ToWorld(c);
        visible_.minX = std::min(visible_.minX, w.x);
        visible_.maxX = std::max(visible_.maxX, w.x);
        visible_.minZ = std::min(visible_.minZ, w.z);
        visible_.maxZ = std::max(visible_.maxZ, w.z);
    }
}

Vec3 WorldCamera::ToWorld(Point2 s) const {
    const float u = (s.x - anchor_.x) / zoom_;   // metres to the right on screen
    const float v = -(s.y - anchor_.y) / zoom_;  // metres up the screen
    return {cx_ + u * rightX_ + v * fwdX_, 0, cz_ + u * rightZ_ + v * fwdZ_};
}

WorldBounds WorldCamera::Visible(float m) const {
    return {visible_.minX - m, visible_.minZ - m, visible_.maxX + m, visible_.maxZ + m};
}

// Tests the square round the circle against a box that is loose on a turned view, so something
// just off screen may pass.
bool WorldCamera::Sees(float x, float z, float radius) const {
    return visible_.Overlaps(x - radius, z - radius, x + radius, z + radius);
}

}  // namespace bus::sdl
