/*
 * Draws button and lamp icons from simple shapes, chosen by a sprite's name, and a raindrop
 * pattern for overlays. Draw asks MatchIcon for kind and state, turns the state into an ink colour
 * and passes both to DrawKind, which fits a 24-unit grid into the rectangle and draws on it, using
 * Letter for characters. Draw and DrawOverlayPattern return false without drawing when the name is
 * not theirs, which leaves the sprite to the caller. Later shapes cover earlier ones, so the order
 * of calls within an icon matters.
 */
#include "sdl/render/icon_painter.h"
#include "sdl/name_and_hash.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "sdl/render/label.h"
#include "sdl/render/ui_style.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

namespace {

// Icons are drawn on a 24 x 24 grid fitted into the middle of their rectangle.
struct Grid {
    // `o` is the grid's top left corner in the painter's coordinates and `u` the size of one grid
    // unit there. P converts positions and so adds the corner; L converts lengths and must not.
    Point2 o;
    float u;
    Point2 P(float x, float y) const { return {o.x + x * u, o.y + y * u}; }
    float L(float v) const { return v * u; }
};

}  // namespace

bool IconPainter::Draw(Painter& p, std::string_view spriteName, const UiRect& r, SDL_Color tint) {
    // One side over the limit is enough to refuse the sprite, whatever its name says.
    if (r.w > kMaxIconSide || r.h > kMaxIconSide) return false;
    const IconMatch m = MatchIcon(spriteName);
    if (m.kind == IconKind::None) return false;
    SDL_Color ink = tint;
    // On takes the accent colour and keeps only the alpha of the tint; Off keeps the tint's own
    // colour and is faded instead.
    if (m.state == IconState::On) ink = Multiply(style::kAccent, {255, 255, 255, tint.a});
    if (m.state == IconState::Off) ink = WithAlpha(tint, 0.5f);
    DrawKind(p, m.kind, r, ink);
    return true;
}

void IconPainter::Letter(Painter& p, std::string_view letter, const UiRect& box, SDL_Color ink) {
    // Without a text renderer the letter is left out: Handbrake and Normal still show their ring,
    // while GearDrive and GearReverse, which are only a letter, draw nothing.
    if (!text_) return;
    LabelStyle ls;
    ls.sizePx = box.h;
    ls.colour = ink;
    ls.wrap = false;
    Label::Draw(p, *text_, letter, box, ls, scale_);
}

void IconPainter::DrawKind(Painter& p, IconKind kind, const UiRect& r, SDL_Color ink) {
    // The shorter side sets the size, so icons are never stretched. A 100 x 60 rectangle at (0, 0)
    // gives side 46.8, a unit of 1.95 and the grid's corner at (26.6, 6.6).
    const float side = std::min(r.w, r.h) * 0.78f;
    const Grid g{{r.x + (r.w - side) / 2, r.y + (r.h - side) / 2}, side / 24};
    // Two grid units, but not under 1.5, so that lines stay visible in small icons; the floor
    // takes over when the rectangle's shorter side is below about 23.
    const float t = std::max(g.L(2.0f), 1.5f);  // stroke width
    auto box = [&](float x, float y, float w, float h) { return UiRect{g.P(x, y).x, g.P(x, y).y, g.L(w), g.L(h)}; };
    switch (kind) {
        case IconKind::None: break;
        case IconKind::LowBeam:
        case IconKind::HighBeam: {
            // A headlamp on the left, its beams to the right: dipped slope down, main beams level.
            p.Ring(g.P(9, 12), 0, g.L(6), 180, 180, ink);
            p.Rect(g.P(9, 6).x, g.P(9, 6).y, g.L(2), g.L(12), ink);
            // The three beams start at heights 7.5, 12 and 16.5. For LowBeam they end 3 units
            // lower, at 10.5, 15 and 19.5; for HighBeam they stay level.
            const float drop = kind == IconKind::LowBeam ? 3.0f : 0.0f;
            for (int i = 0; i < 3; ++i) {
                const float y = 7.5f + i * 4.5f;
                p.Line(g.P(13.5f, y), g.P(22, y + drop), t, ink);
            }
            break;
        }
        case IconKind::Hazard:
            p.Triangle(g.P(12, 2), g.P(23, 21), g.P(1, 21), ink);
            // The gap is not a hole but a smaller triangle painted in the panel colour, so it
            // blends in only on a background of that colour. The windows, lens and other cut-outs
            // further down work the same way.
            p.Triangle(g.P(12, 8), g.P(17.5f, 18), g.P(6.5f, 18), WithAlpha(style::kPanel, 1.0f));
            p.Triangle(g.P(12, 10.5f), g.P(15, 16), g.P(9, 16), ink);
            break;
        case IconKind::Wiper:
            // Arc, blade and hub share the pivot (12, 20). The blade is about 14.8 long, so its
            // tip ends inside the band between radius 14 and 16; move one and the others must
            // follow.
            p.Ring(g.P(12, 20), g.L(14), g.L(16), -70, 140, WithAlpha(ink, 0.45f));
            p.Line(g.P(12, 20), g.P(19, 7), t, ink);
            p.Circle(g.P(12, 20), g.L(2.2f), ink);
            break;
        case IconKind::Handbrake:
            p.Ring(g.P(12, 12), g.L(9), g.L(11), 0, 360, ink);
            Letter(p, "P", box(6, 5, 12, 14), ink);
            break;
        case IconKind::Cruise:
            p.Ring(g.P(12, 14), g.L(8), g.L(10), -120, 240, ink);
            p.Line(g.P(12, 14), g.P(17, 8), t, ink);
            p.Circle(g.P(12, 14), g.L(2), ink);
            break;
        case IconKind::Eco: {
            // The points run round the outline in order and turn the same way at each corner, as a
            // convex fill needs. The count passed below must match the array.
            const Point2 leaf[] = {g.P(4, 20), g.P(5, 10), g.P(11, 5), g.P(20, 4), g.P(19, 13), g.P(14, 19)};
            p.Convex(leaf, 6, ink);
            p.Line(g.P(4, 20), g.P(14, 10), g.L(1.4f), WithAlpha(style::kPanel, 1.0f));
            break;
        }
        case IconKind::Power: {
            const Point2 a[] = {g.P(14, 2), g.P(5, 14), g.P(12, 14), g.P(10, 22)};
            p.Triangle(a[0], a[1], a[2], ink);
            p.Triangle(g.P(10, 22), g.P(19, 10), g.P(12, 10), ink);
            p.Quad(g.P(12, 10), g.P(14, 2), g.P(12, 14), g.P(10, 14), ink);
            break;
        }
        case IconKind::Normal:
            p.Ring(g.P(12, 12), g.L(9), g.L(11), 0, 360, ink);
            Letter(p, "N", box(6, 5, 12, 14), ink);
            break;
        case IconKind::Fuel:
            p.RoundedRect(g.P(4, 3).x, g.P(4, 3).y, g.L(11), g.L(18), g.L(1.5f), ink);
            p.Rect(g.P(6, 5).x, g.P(6, 5).y, g.L(7), g.L(5), WithAlpha(style::kPanel, 1.0f));
            p.Line(g.P(15, 9), g.P(19, 9), t, ink);
            p.Line(g.P(19, 8), g.P(19, 18), t, ink);
            p.Line(g.P(18, 18), g.P(16, 16), t, ink);
            break;
        case IconKind::Door:
            p.RectOutline(g.P(6, 2).x, g.P(6, 2).y, g.L(12), g.L(20), t, ink);
            // The gap between the two door leaves: 1 wide and centred on 12, with the handles 2.5
            // to either side of it.
            p.Rect(g.P(11.5f, 3).x, g.P(11.5f, 3).y, g.L(1), g.L(18), ink);
            p.Circle(g.P(9.5f, 12), g.L(1.1f), ink);
            p.Circle(g.P(14.5f, 12), g.L(1.1f), ink);
            break;
        case IconKind::Horn: {
            const Point2 bell[] = {g.P(3, 9), g.P(9, 9), g.P(17, 3), g.P(17, 21), g.P(9, 15), g.P(3, 15)};
            p.Convex(bell, 6, ink);
            p.Ring(g.P(17, 12), g.L(4), g.L(5.5f), 45, 90, ink);
            break;
        }
        case IconKind::IndicatorLeft:
        case IconKind::IndicatorRight: {
            const float s = kind == IconKind::IndicatorLeft ? 1.0f : -1.0f;
            // Mirrors x about the middle of the grid for the right arrow: the tip at 2 moves to 22
            // and the base at 11 to 13.
            auto X = [&](float x) { return s > 0 ? x : 24 - x; };
            p.Triangle(g.P(X(2), 12), g.P(X(11), 3), g.P(X(11), 21), ink);
            // Mirroring swaps the shaft's ends, so the smaller x is taken as its left edge: 10 for
            // the left arrow, 3 for the right one (24 - 21). The width is 11 both times.
            p.Rect(std::min(g.P(X(10), 8).x, g.P(X(21), 8).x), g.P(0, 8).y, g.L(11), g.L(8), ink);
            break;
        }
        case IconKind::Camera:
            p.RoundedRect(g.P(2, 7).x, g.P(2, 7).y, g.L(20), g.L(13), g.L(2), ink);
            p.Rect(g.P(8, 4).x, g.P(8, 4).y, g.L(8), g.L(4), ink);
            p.Circle(g.P(12, 13.5f), g.L(4.2f), WithAlpha(style::kPanel, 1.0f));
            p.Circle(g.P(12, 13.5f), g.L(2.4f), ink);
            break;
        case IconKind::Pause:
            p.RoundedRect(g.P(5, 3).x, g.P(5, 3).y, g.L(5), g.L(18), g.L(1), ink);
            p.RoundedRect(g.P(14, 3).x, g.P(14, 3).y, g.L(5), g.L(18), g.L(1), ink);
            break;
        case IconKind::Play:
            p.Triangle(g.P(6, 3), g.P(21, 12), g.P(6, 21), ink);
            break;
        case IconKind::Home:
            p.Triangle(g.P(12, 2), g.P(23, 12), g.P(1, 12), ink);
            p.Rect(g.P(4, 11).x, g.P(4, 11).y, g.L(16), g.L(11), ink);
            p.Rect(g.P(10, 15).x, g.P(10, 15).y, g.L(4), g.L(7), WithAlpha(style::kPanel, 1.0f));
            break;
        case IconKind::Restart:
            // A sweep of 300 leaves 60 degrees open, and the arrowhead below sits at that opening.
            p.Ring(g.P(12, 12), g.L(7), g.L(9.5f), 30, 300, ink);
            p.Triangle(g.P(12, 0.5f), g.P(17.5f, 4), g.P(12, 8), ink);
            break;
        case IconKind::Settings:
            for (int i = 0; i < 8; ++i) {
                const Point2 d = ScreenDirection(i * 45.0f);
                // Eight teeth, 45 degrees apart, reach from radius 6 to 11. They start inside the
                // ring's outer radius of 8, so no seam shows between tooth and ring.
                p.Line(g.P(12, 12) + d * g.L(6), g.P(12, 12) + d * g.L(11), g.L(3.6f), ink);
            }
            p.Ring(g.P(12, 12), g.L(3.5f), g.L(8), 0, 360, ink);
            break;
        case IconKind::Map: {
            p.Circle(g.P(12, 9), g.L(7), ink);
            // At height 12 the circle is about 6.3 wide to each side, a little more than the
            // triangle's 6, so the corners of its base stay hidden and the pin's outline is
            // smooth.
            p.Triangle(g.P(6, 12), g.P(18, 12), g.P(12, 22), ink);
            p.Circle(g.P(12, 9), g.L(3), WithAlpha(style::kPanel, 1.0f));
            break;
        }
        case IconKind::Sound:
        case IconKind::SoundOff: {
            const Point2 cone[] = {g.P(2, 9), g.P(7, 9), g.P(13, 3), g.P(13, 21), g.P(7, 15), g.P(2, 15)};
            p.Convex(cone, 6, ink);
            if (kind == IconKind::Sound) {
                p.Ring(g.P(13, 12), g.L(4), g.L(5.5f), 45, 90, ink);
                p.Ring(g.P(13, 12), g.L(7.5f), g.L(9), 45, 90, ink);
            } else {
                p.Line(g.P(16, 8), g.P(22, 16), t, ink);
                p.Line(g.P(22, 8), g.P(16, 16), t, ink);
            }
            break;
        }
        case IconKind::Close:
            p.Line(g.P(4, 4), g.P(20, 20), g.L(3), ink);
            p.Line(g.P(20, 4), g.P(4, 20), g.L(3), ink);
            break;
        case IconKind::Coin:
            p.Circle(g.P(12, 12), g.L(11), ink);
            p.Ring(g.P(12, 12), g.L(8), g.L(9), 0, 360, WithAlpha(style::kPanel, 0.6f));
            // Drawn in the panel colour, as ink on the ink-filled disc would not show.
            Letter(p, "$", box(6, 5, 12, 14), style::kPanel);
            break;
        case IconKind::Tyre:
            p.Ring(g.P(12, 12), g.L(5), g.L(11), 0, 360, ink);
            for (int i = 0; i < 12; ++i) {
                const Point2 d = ScreenDirection(i * 30.0f);
                p.Line(g.P(12, 12) + d * g.L(8.5f), g.P(12, 12) + d * g.L(11), g.L(1.2f), style::kPanel);
            }
            p.Circle(g.P(12, 12), g.L(2.5f), ink);
            break;
        case IconKind::Wash:
        case IconKind::Service:
            p.Circle(g.P(12, 15), g.L(7), ink);
            p.Triangle(g.P(12, 2), g.P(18.2f, 12), g.P(5.8f, 12), ink);
            // Both kinds share the drop shape; only this ring tells Service from Wash.
            if (kind == IconKind::Service) p.Ring(g.P(12, 15), g.L(2.5f), g.L(4), 0, 360, style::kPanel);
            break;
        case IconKind::Lock:
            p.Ring(g.P(12, 10), g.L(4.5f), g.L(6.5f), -90, 180, ink);
            // These two stubs carry the shackle down into the body. The half ring ends at height
            // 10 with its band from 5.5 to 7.5 and from 16.5 to 18.5, and the body starts at 11,
            // so without them a gap would show.
            p.Rect(g.P(5.5f, 10).x, g.P(5.5f, 10).y, g.L(2), g.L(2), ink);
            p.Rect(g.P(16.5f, 10).x, g.P(16.5f, 10).y, g.L(2), g.L(2), ink);
            p.RoundedRect(g.P(4, 11).x, g.P(4, 11).y, g.L(16), g.L(11), g.L(1.5f), ink);
            break;
        case IconKind::Star: {
            Point2 pts[10];
            // Ten points 36 degrees apart, with radius 11 at even indices (tips) and 4.6 at odd
            // ones (notches). The star is not convex, so it is drawn in parts: each tip with its
            // two neighbours, for tip 0 the points 0, 1 and 9, and then the pentagon of the five
            // notches.
            for (int i = 0; i < 10; ++i) pts[i] = g.P(12, 13) + ScreenDirection(i * 36.0f) * g.L(i % 2 ? 4.6f : 11);
            for (int i = 0; i < 10; i += 2) p.Triangle(pts[i], pts[(i + 1) % 10], pts[(i + 9) % 10], ink);
            Point2 inner[5];
            for (int i = 0; i < 5; ++i) inner[i] = pts[2 * i + 1];
            p.Convex(inner, 5, ink);
            break;
        }
        case IconKind::Steering:
            p.Ring(g.P(12, 12), g.L(8.5f), g.L(11), 0, 360, ink);
            p.Circle(g.P(12, 12), g.L(3), ink);
            p.Line(g.P(2, 12), g.P(22, 12), t, ink);
            p.Line(g.P(12, 12), g.P(12, 22), t, ink);
            break;
        case IconKind::GearDrive:
            Letter(p, "D", box(3, 2, 18, 20), ink);
            break;
        case IconKind::GearReverse:
            Letter(p, "R", box(3, 2, 18, 20), ink);
            break;
        case IconKind::Garage: {
            p.RoundedRect(g.P(2, 5).x, g.P(2, 5).y, g.L(20), g.L(13), g.L(2.5f), ink);
            p.Rect(g.P(4, 7).x, g.P(4, 7).y, g.L(16), g.L(4.5f), WithAlpha(style::kPanel, 1.0f));
            p.Circle(g.P(7, 19), g.L(2.5f), ink);
            p.Circle(g.P(17, 19), g.L(2.5f), ink);
            break;
        }
        case IconKind::Engine:
            p.Rect(g.P(5, 7).x, g.P(5, 7).y, g.L(14), g.L(11), ink);
            p.Rect(g.P(8, 4).x, g.P(8, 4).y, g.L(8), g.L(3), ink);
            p.Rect(g.P(2, 10).x, g.P(2, 10).y, g.L(3), g.L(5), ink);
            p.Rect(g.P(19, 9).x, g.P(19, 9).y, g.L(3), g.L(7), ink);
            break;
        case IconKind::Temperature:
            p.RoundedRect(g.P(10, 2).x, g.P(10, 2).y, g.L(4), g.L(15), g.L(2), ink);
            p.Circle(g.P(12, 18), g.L(4), ink);
            // Three scale marks at heights 5, 8.5 and 12, starting 1.5 to the right of the tube,
            // which ends at 14.
            for (int i = 0; i < 3; ++i) p.Rect(g.P(15.5f, 5 + i * 3.5f).x, g.P(0, 5 + i * 3.5f).y, g.L(4), g.L(1.2f), ink);
            break;
    }
}

bool IconPainter::DrawOverlayPattern(Painter& p, std::string_view name, const UiRect& r, SDL_Color tint,
                                     float opacity) {
    if (!NameHasWord(name, "rain") && !NameHasWord(name, "drop")) return false;
    // Fixed drop positions from a hash, so the pattern stays put and grows as the opacity
    // does: each drop has its own threshold and shows once the opacity passes it.
    constexpr int kDrops = 140;
    // `opacity` is expected between 0 and 1, which gives this wash an alpha of 0 to 28; a value
    // far outside would not fit the 8-bit cast. The tint colours only the wash, as the drops have
    // fixed colours.
    p.Rect(r.x, r.y, r.w, r.h, {tint.r, tint.g, tint.b, static_cast<std::uint8_t>(28 * opacity)});
    for (int i = 0; i < kDrops; ++i) {
        // One hash supplies the whole drop: bits 0-7 the threshold, 8-17 x, 18-27 y and 4-7 the
        // radius. The radius shares its bits with the upper half of the threshold, so small drops
        // appear first: at opacity 0.5 the low byte is at most 127 and the radius at most 6.5,
        // while at 1 it reaches 10.5.
        const std::uint32_t h = Hash(static_cast<std::uint32_t>(i) * 2654435761U + 17U);
        const float threshold = (h & 0xFF) / 255.0f;
        if (threshold > opacity) continue;
        // Only the centre is kept within the rectangle; a drop near the edge can reach past it by
        // its radius.
        const float x = r.x + ((h >> 8) & 0x3FF) / 1023.0f * r.w;
        const float y = r.y + ((h >> 18) & 0x3FF) / 1023.0f * r.h;
        const float radius = 3.0f + ((h >> 4) & 0xF) * 0.5f;
        p.Circle({x, y}, radius, {205, 222, 240, 70});
        // A highlight up and to the left. For radius 10 it is 3.5 in radius and sits 3 left and
        // 3.5 up, which keeps it inside the drop.
        p.Circle({x - radius * 0.3f, y - radius * 0.35f}, radius * 0.35f, {255, 255, 255, 120});
    }
    return true;
}

}  // namespace bus::sdl
