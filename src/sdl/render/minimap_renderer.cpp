/*
 * Draws the small map into a texture and lays that picture over the frame until something in it
 * changes by about a pixel. Draw aims the camera first, because the icons, the route and the
 * marker all take their places from it, then sums up the view as a Look and compares it with the
 * last one drawn. A difference sends DrawContent into the texture; without a usable target
 * DrawContent goes straight to the frame under a clip. Panel, north pointer and outline are drawn
 * every time, outside the texture.
 */
#include "sdl/render/minimap_renderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "platform/anim/line_renderer.h"
#include "platform/core/engine.h"
#include "platform/world/minimap.h"
#include "sdl/render/city_mesh_builder.h"
#include "sdl/render/polyline.h"
#include "sdl/render/safe_palette.h"
#include "sdl/render/ui_style.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

void MinimapRenderer::SetCity(const CityGeometry& city) {
    // Roads light on dark blocks: the way reads at a glance.
    CityMeshBuilder::BuildMap(city, mesh_, {196, 204, 214, 255}, {40, 48, 60, 255});
    icons_ = city.icons;
    // The mesh and the icons are not part of the Look, so the comparison in Draw would not notice
    // a new city.
    fresh_ = false;
}

// The frame's own route takes precedence. If it is hidden or has fewer than two points the result
// is null; other lines are searched only when the frame names none.
const LineRenderer* MinimapRenderer::FindRoute(const Engine& engine, const FrameView& frame) {
    const LineRenderer* route = frame.route;
    if (!route) {
        lines_.clear();
        engine.FindAll<LineRenderer>(lines_);
        for (const LineRenderer* l : lines_)
            if (l->shown() && l->positionCount() >= 2) {
                route = l;
                break;
            }
    }
    return route && route->shown() && route->positionCount() >= 2 ? route : nullptr;
}

// The point before the one nearest the bus: the route is drawn bright from there on.
std::size_t MinimapRenderer::RouteFrom(const LineRenderer& route, float cx, float cz) {
    const auto& pts = route.positions();
    std::size_t nearest = 0;
    float best = 1e30f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const float d = std::hypot(pts[i].x - cx, pts[i].z - cz);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // One point back keeps the stretch the bus is on bright, whether the nearest point lies ahead
    // or behind. Nearest 5 gives 4; nearest 0 stays 0, as the unsigned index would wrap.
    return nearest > 0 ? nearest - 1 : 0;
}

// Each station by colour and shape: fuel an orange square, service a violet diamond, tyres a
// dark ring, the wash a cyan drop.
void MinimapRenderer::DrawIcons(Painter& p) const {
    const UiRect r = camera_.viewport();
    for (const MapIcon& icon : icons_) {
        const Point2 c = camera_.ToScreen(icon.x, icon.z);
        // Stations off the map are left out, unlike the stop marker, which is pinned to the edge.
        // Symbols are laid out in canvas pixels around c, so they stay upright when the map turns.
        if (c.x < r.x || c.y < r.y || c.x > r.x + r.w || c.y > r.y + r.h) continue;
        p.Circle(c, 7.5f, {0, 0, 0, 150});
        switch (icon.kind) {
            case MapIconKind::Fuel: p.Rect(c.x - 5, c.y - 5, 10, 10, {250, 150, 40, 255}); break;
            case MapIconKind::Service:
                p.Triangle({c.x, c.y - 6}, {c.x + 6, c.y}, {c.x - 6, c.y}, {170, 120, 240, 255});
                p.Triangle({c.x - 6, c.y}, {c.x + 6, c.y}, {c.x, c.y + 6}, {170, 120, 240, 255});
                break;
            case MapIconKind::Tyre:
                p.Circle(c, 6, {230, 230, 230, 255});
                p.Circle(c, 3, {30, 30, 30, 255});
                break;
            case MapIconKind::Wash: p.Circle(c, 5.5f, {80, 210, 240, 255}); break;
        }
    }
}

void MinimapRenderer::Draw(const Engine& engine, const FrameView& frame, Painter& p, const std::vector<char>* partShown) {
    const UiRect r = frame.minimapRect;
    if (r.w < 8 || r.h < 8) return;
    const GameObject* target = frame.cameraTarget;
    // Without a target the map stays centred where it last was, with north up.
    float cx = camera_.centreX(), cz = camera_.centreZ(), heading = 0, range = rangeMetres;
    bool turns = rotateWithTarget;
    if (frame.minimap) {
        range = frame.minimap->zoom;
        turns = frame.minimap->rotateWithTarget;
    }
    if (target) {
        const Vec3 pos = target->position();
        cx = pos.x;
        cz = pos.z;
        heading = turns ? target->heading() : 0.0f;
    }
    // The range reaches the nearer edge: a 200 pixel map with range 160 gets 100 / 160 = 0.625
    // canvas pixels per metre. The floor of 1 keeps a zero range from dividing by zero.
    const float zoom = std::min(r.w, r.h) / 2 / std::max(range, 1.0f);
    camera_.Set(cx, cz, heading, zoom, {r.x + r.w / 2, r.y + r.h / 2}, r);

    p.RoundedRect(r.x - 3, r.y - 3, r.w + 6, r.h + 6, style::kRadius + 3, {0, 0, 0, 120});
    p.RoundedRect(r.x, r.y, r.w, r.h, style::kRadius, {22, 30, 40, 235});
    const float scale = p.PixelScale();
    // The panel just queued belongs to the frame and has to be drawn before the texture is bound.
    p.Flush();
    // Sized in window pixels, so the picture is laid back at its own resolution.
    const int pw = static_cast<int>(std::lround(r.w * scale)), ph = static_cast<int>(std::lround(r.h * scale));
    if (p.isOpen() && picture_.Resize(pw, ph)) {
        const SDL_FRect area{r.x, r.y, r.w, r.h};
        const LineRenderer* route = FindRoute(engine, frame);
        // Pixels of the texture per metre, and turn steps that move the rim by a pixel.
        // Headings are in degrees.
        const float perMetre = zoom * scale, rim = std::min(r.w, r.h) / 2 * scale * 0.0174533f;
        Look look;
        look.width = pw;
        look.height = ph;
        // Rounding makes steps of one texture pixel: at 0.625 pixels per metre the bus moves about
        // 1.6 m between redraws.
        look.x = std::lround(cx * perMetre);
        look.z = std::lround(cz * perMetre);
        look.turn = std::lround(heading * rim);
        // Kept apart from turn, which stays 0 on a north-up map while the bus's arrow still
        // rotates.
        look.arrow = target ? std::lround(target->heading() * 10 * scale * 0.0174533f) : 0;  // its tip 10 px out
        look.zoom = zoom;
        look.marker = frame.hasMarker;
        if (frame.hasMarker) {
            const Point2 m = camera_.ToScreen(frame.marker);
            look.markerX = std::lround(m.x * scale);
            look.markerY = std::lround(m.y * scale);
            const SDL_Color c = Shown({60, 200, 110, 255});
            // Packed as 0xRRGGBB: {60, 200, 110} would read 0x3CC86E.
            look.markerColour = Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b;
        }
        look.route = route;
        look.routeCount = route ? route->positionCount() : 0;
        look.routeFrom = route ? RouteFrom(*route, cx, cz) : 0;
        // Catches a route whose points changed in place. The weight on z tells the axes apart:
        // moving a point from (1, 0) to (0, 1) turns 1 into 3.
        if (route)
            for (const Vec3& q : route->positions()) look.routeSum += q.x + 3 * q.z;
        // No list counts the same as an empty one.
        const bool partsSame = partShown ? partsDrawn_ == *partShown : partsDrawn_.empty();
        if (!fresh_ || !(look == drawn_) || !partsSame) {
            // Inside the target only the map's own rectangle of the canvas exists: no clip needed.
            const bool clipped = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
            glDisable(GL_SCISSOR_TEST);
            picture_.Bind();
            // Cleared to transparent, so the panel underneath shows wherever the map draws
            // nothing.
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            // Spreads the map's canvas rectangle over the whole target, so DrawContent uses the
            // same coordinates here as on the frame.
            p.SetArea(&area);
            DrawContent(frame, p, partShown, route, look.routeFrom, cx, cz);
            p.SetArea(nullptr);
            picture_.Unbind();
            if (clipped) glEnable(GL_SCISSOR_TEST);
            drawn_ = look;
            if (partShown) partsDrawn_.assign(partShown->begin(), partShown->end());
            else partsDrawn_.clear();
            fresh_ = true;
            ++redraws_;
        }
        // Blending onto a transparent texture leaves colours already multiplied by their alpha;
        // normal blending would multiply them again and darken soft edges.
        p.SetBlendMode(Painter::Premultiplied());
        p.Texture(&picture_.colour(), area);
        p.SetBlendMode(SDL_BLENDMODE_BLEND);
    } else {
        const SDL_Rect clip{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
        p.SetClip(&clip);
        // The texture was not updated, so it must be drawn afresh if a target becomes available
        // again.
        fresh_ = false;
        const LineRenderer* route = FindRoute(engine, frame);
        DrawContent(frame, p, partShown, route, route ? RouteFrom(*route, cx, cz) : 0, cx, cz);
        p.SetClip(nullptr);
    }
    // North pointer on the rim when the map turns.
    if (turns && target) {
        const Point2 n = ScreenDirection(camera_.ScreenAngle(0));
        const Point2 c{r.x + r.w / 2, r.y + r.h / 2};
        // 9 pixels in from the edge leaves 2 clear around the dot of radius 7.
        const float reach = std::min(r.w, r.h) / 2 - 9;
        p.Circle(c + n * reach, 7, style::kAccent);
    }
    p.RectOutline(r.x, r.y, r.w, r.h, 1, style::kPanelEdge);
}

// What lies inside the map's rectangle: the city, the stations, the route ahead, the next stop
// and the bus.
void MinimapRenderer::DrawContent(const FrameView& frame, Painter& p, const std::vector<char>* partShown,
                                  const LineRenderer* route, std::size_t routeFrom, float cx, float cz) {
    const UiRect r = frame.minimapRect;
    const GameObject* target = frame.cameraTarget;
    mesh_.Draw(p, camera_, partShown);
    DrawIcons(p);

    if (route) {
        const auto& pts = route->positions();
        // Both strokes include the point at routeFrom, so they meet without a gap: with 4, points
        // 0 to 4 are faint and 4 onwards bright.
        DrawWorldPolyline(p, camera_, std::span<const Vec3>(pts).first(routeFrom + 1), 3, WithAlpha(style::kAccent, 0.35f));
        DrawWorldPolyline(p, camera_, std::span<const Vec3>(pts).subspan(routeFrom), 4, style::kAccent);
    }
    if (frame.hasMarker) {
        Point2 m = camera_.ToScreen(frame.marker);
        // A stop off the map is pinned to its edge, pointing the way.
        m.x = std::clamp(m.x, r.x + 8, r.x + r.w - 8);
        // A margin of 8 keeps the marker's dark disc of radius 7 wholly inside the map.
        m.y = std::clamp(m.y, r.y + 8, r.y + r.h - 8);
        p.Circle(m, 7, {0, 0, 0, 140});
        p.Circle(m, 5.5f, Shown({60, 200, 110, 255}));
        p.Circle(m, 2.2f, {255, 255, 255, 255});
    }
    if (target) {
        const Point2 c = camera_.ToScreen(cx, cz);
        const Point2 f = ScreenDirection(camera_.ScreenAngle(target->heading()));
        // The sideways direction, at right angles to f; the arrow is built from the two in canvas
        // pixels, with its halves in two shades and a notch at the back.
        const Point2 s{-f.y, f.x};
        p.Triangle(c + f * 10, c - f * 7 + s * 7, c - f * 7 - s * 7, {0, 0, 0, 140});
        p.Triangle(c + f * 9, c - f * 6 + s * 6, c - f * 3, style::kText);
        p.Triangle(c + f * 9, c - f * 3, c - f * 6 - s * 6, Darken(style::kText, 0.15f));
    }
    // Everything has to be drawn before the caller lets go of the texture or the clip.
    p.Flush();
}

}  // namespace bus::sdl
