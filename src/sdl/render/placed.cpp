/*
 * Turns a world position and heading into screen axes by projecting points one metre away, then
 * uses those axes to fill a rounded box as one convex fan.
 */
#include "sdl/render/placed.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace bus::sdl {

Placed Placed::At(const WorldCamera& camera, float x, float z, float headingDeg) {
    const float r = headingDeg * kDeg2Rad;
    const Point2 o = camera.ToScreen(x, z);
    Placed pl;
    pl.c = o;
    // Right is (cos, -sin) and forward (sin, cos) in world x and z, so heading 90 faces +x.
    pl.ex = camera.ToScreen(x + std::cos(r), z - std::sin(r)) - o;
    pl.ez = camera.ToScreen(x + std::sin(r), z + std::cos(r)) - o;
    pl.pxPerMetre = camera.zoom();
    pl.screenAngle = camera.ScreenAngle(headingDeg);
    return pl;
}

void Placed::RoundBox(Painter& p, float x0, float z0, float x1, float z1, float r, SDL_Color colour) const {
    // Needs x0 <= x1 and z0 <= z1; half the shorter side is the largest radius before corners
    // cross.
    r = std::clamp(r, 0.0f, std::min(x1 - x0, z1 - z0) / 2);
    if (r * pxPerMetre < 1.0f) {
        Box(p, x0, z0, x1, z1, colour);
        return;
    }
    constexpr int kSteps = 4;
    Point2 pts[4 * (kSteps + 1)];
    // Corner centres run clockwise from front right, matching the angles below.
    const float cx[4] = {x1 - r, x1 - r, x0 + r, x0 + r};
    const float cz[4] = {z1 - r, z0 + r, z0 + r, z1 - r};
    int n = 0;
    for (int corner = 0; corner < 4; ++corner)
        for (int s = 0; s <= kSteps; ++s) {
            const float a = (corner * 90.0f + 90.0f * s / kSteps) * kDeg2Rad;  // clockwise from forward
            pts[n++] = P(cx[corner] + r * std::sin(a), cz[corner] + r * std::cos(a));
        }
    p.Convex(pts, n, colour);
}

}  // namespace bus::sdl
