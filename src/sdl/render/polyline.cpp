#include "sdl/render/polyline.h"

#include <algorithm>

namespace bus::sdl {

void DrawWorldPolyline(Painter& p, const WorldCamera& camera, std::span<const Vec3> pts, float widthPx,
                       SDL_Color colour) {
    if (pts.size() < 2 || widthPx <= 0) return;
    const WorldBounds view = camera.Visible(widthPx / camera.zoom() + 1);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec3 a = pts[i], b = pts[i + 1];
        if (!view.Overlaps(std::min(a.x, b.x), std::min(a.z, b.z), std::max(a.x, b.x), std::max(a.z, b.z))) continue;
        const Point2 sa = camera.ToScreen(a), sb = camera.ToScreen(b);
        p.Line(sa, sb, widthPx, colour);
        if (i + 2 < pts.size() && widthPx > 3) p.Circle(sb, widthPx / 2, colour);
    }
}

}  // namespace bus::sdl
