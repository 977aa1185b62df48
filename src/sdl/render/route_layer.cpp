#include "sdl/render/route_layer.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/line_renderer.h"
#include "platform/core/engine.h"
#include "sdl/render/polyline.h"
#include "sdl/render/safe_palette.h"
#include "sdl/render/ui_style.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

void RouteLayer::Draw(WorldDrawContext& ctx) {
    lines_.clear();
    ctx.engine.FindAll<LineRenderer>(lines_);
    for (const LineRenderer* line : lines_) {
        if (!line->shown() || line->positionCount() < 2) continue;
        const float w = std::max(line->width * ctx.camera.zoom(), 3.0f);
        SDL_Color c = Shown(ToSdl(line->color));
        // A dark edge under the line keeps it readable over asphalt and markings alike.
        DrawWorldPolyline(ctx.painter, ctx.camera, line->positions(), w + 2, {10, 14, 20, static_cast<Uint8>(c.a * 0.5f)});
        DrawWorldPolyline(ctx.painter, ctx.camera, line->positions(), w, WithAlpha(c, 0.85f));
        // In the safe palette the route is told from the road by its pattern as well: white dashes.
        if (SafePaletteOn())
            DrawWorldDashes(ctx.painter, ctx.camera, line->positions(), std::max(w * 0.3f, 1.5f), 3 * w, 2 * w,
                            {255, 255, 255, static_cast<Uint8>(c.a * 0.9f)});
    }
    if (ctx.frame.hasMarker) {
        const Point2 m = ctx.camera.ToScreen(ctx.frame.marker);
        const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(ctx.time * 4.0));
        const float r = std::max(3.0f * ctx.camera.zoom(), 10.0f);
        ctx.painter.Ring(m, r * (0.9f + 0.3f * pulse), r * (1.05f + 0.3f * pulse), 0, 360,
                         WithAlpha(style::kAccent, 0.4f + 0.4f * (1 - pulse)));
        ctx.painter.Circle(m, r * 0.35f, style::kAccent);
    }
}

}  // namespace bus::sdl
