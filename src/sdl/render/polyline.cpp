/*
 * Projects world points to the screen and strokes each segment at a fixed pixel width, skipping
 * those outside the camera's view. The dashed form also carries its place in the pattern from one
 * segment to the next.
 */
#include "sdl/render/polyline.h"

#include <algorithm>
#include <cmath>

namespace bus::sdl {

void DrawWorldPolyline(Painter& p, const WorldCamera& camera, std::span<const Vec3> pts, float widthPx,
                       SDL_Color colour) {
    if (pts.size() < 2 || widthPx <= 0) return;
    // Zoom is pixels per metre, so this is the line width in metres plus one.
    const WorldBounds view = camera.Visible(widthPx / camera.zoom() + 1);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec3 a = pts[i], b = pts[i + 1];
        if (!view.Overlaps(std::min(a.x, b.x), std::min(a.z, b.z), std::max(a.x, b.x), std::max(a.z, b.z))) continue;
        const Point2 sa = camera.ToScreen(a), sb = camera.ToScreen(b);
        p.Line(sa, sb, widthPx, colour);
        // Fills the notch at inner points only; at 3 px or less it is not drawn.
        if (i + 2 < pts.size() && widthPx > 3) p.Circle(sb, widthPx / 2, colour);
    }
}

void DrawWorldDashes(Painter& p, const WorldCamera& camera, std::span<const Vec3> pts, float widthPx, float dashPx,
                     float gapPx, SDL_Color colour) {
    if (pts.size() < 2 || widthPx <= 0 || dashPx <= 0 || gapPx < 0) return;
    const WorldBounds view = camera.Visible(widthPx / camera.zoom() + 1);
    const float period = dashPx + gapPx;
    float phase = 0;  // how far into the pattern the next segment starts
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec3 a = pts[i], b = pts[i + 1];
        const Point2 sa = camera.ToScreen(a), sb = camera.ToScreen(b);
        const Point2 d = sb - sa;
        const float len = std::hypot(d.x, d.y);
        const bool seen =
            view.Overlaps(std::min(a.x, b.x), std::min(a.z, b.z), std::max(a.x, b.x), std::max(a.z, b.z));
        if (seen && len > 0) {
            const Point2 u = d * (1 / len);
            // Starting at -phase finishes a dash begun earlier: with dash 10, gap 5 and a first
            // segment of 22, phase is 7 and the next segment opens with 3 px.
            for (float t = -phase; t < len; t += period) {
                const float t0 = std::max(t, 0.0f), t1 = std::min(t + dashPx, len);
                if (t1 > t0) p.Line(sa + u * t0, sa + u * t1, widthPx, colour);
            }
        }
        // Advances for unseen segments too, or the dashes would shift as segments enter the view.
        phase = std::fmod(phase + len, period);
    }
}

}  // namespace bus::sdl
