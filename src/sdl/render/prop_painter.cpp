/*
 * Draws street furniture, road markings, buildings and people seen from above, as flat shapes
 * layered back to front, so the order of calls within a method decides what covers what. Ground
 * shapes are given in metres in the object's Placed frame and turn with it, while signs, badges
 * and lamps are laid out in screen pixels around a projected point and stay upright. Many of those
 * pixel sizes are clamped to stay legible at any zoom. Dashed and FillRing are shared by the bays
 * and zones, and text and icons are left out when the context has none.
 */
#include "sdl/render/prop_painter.h"

#include <algorithm>
#include <cmath>

#include "sdl/render/label.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

namespace {
constexpr SDL_Color kWhite{245, 245, 245, 255};
constexpr SDL_Color kDark{28, 32, 38, 255};
}  // namespace

// Borders a w by l box with dashes of thickness t lying inside its edge. Opposite sides are drawn
// together, and the last dash is cut at the corner: a 4 m side gets dashes from -2 to -1, -0.3 to
// 0.7 and 1.4 to 2.
void PropPainter::Dashed(PropContext& c, const Placed& at, float w, float l, float t, SDL_Color colour) {
    const float hx = w / 2, hz = l / 2;
    const float dash = 1.0f, gap = 0.7f;
    for (float z = -hz; z < hz; z += dash + gap) {
        const float z1 = std::min(z + dash, hz);
        at.Box(c.p, -hx, z, -hx + t, z1, colour);
        at.Box(c.p, hx - t, z, hx, z1, colour);
    }
    for (float x = -hx; x < hx; x += dash + gap) {
        const float x1 = std::min(x + dash, hx);
        at.Box(c.p, x, hz - t, x1, hz, colour);
        at.Box(c.p, x, -hz, x1, -hz + t, colour);
    }
}

// A negative fill means no ring at all, while 0 still shows the empty track. Values above 1 count
// as full, and 0.25 sweeps 90 degrees clockwise from the top. The radius is in pixels, at least
// 10.
void PropPainter::FillRing(PropContext& c, Point2 centre, float r, float fill, SDL_Color colour) {
    if (fill < 0) return;
    r = std::max(r, 10.0f);
    c.p.Circle(centre, r * 1.08f, {16, 22, 31, 170});
    c.p.Ring(centre, r * 0.7f, r, 0, 360, {255, 255, 255, 50});
    if (fill > 0) c.p.Ring(centre, r * 0.7f, r, 0, 360.0f * std::min(fill, 1.0f), colour);
}

void PropPainter::StopBay(PropContext& c, const Placed& at, float w, float l, SDL_Color colour, float fill) {
    const float hx = w / 2, hz = l / 2;
    at.Box(c.p, -hx, -hz, hx, hz, WithAlpha(colour, 0.22f));
    // The yellow zig-zag kerb marking of a bus stop, along the outer edge.
    const float zig = 1.2f;
    // Only whole strokes are drawn, so a 13 m bay gets ten and its last metre stays bare.
    for (float z = -hz; z + zig <= hz; z += zig) {
        // Rounding recovers the stroke number despite float drift in z; truncating could repeat a
        // direction and break the zig-zag.
        const bool up = static_cast<int>(std::lround((z + hz) / zig)) % 2 == 0;
        c.p.Line(at.P(up ? -hx + 0.2f : -hx + 0.9f, z), at.P(up ? -hx + 0.9f : -hx + 0.2f, z + zig),
                 std::max(0.15f * at.pxPerMetre, 1.5f), colour);
    }
    Dashed(c, at, w, l, 0.15f, colour);
    // The shelter stands on the pavement beside the bay.
    at.Box(c.p, hx + 0.8f, -2.0f, hx + 2.2f, 2.0f, {70, 84, 100, 235});
    // Inset by 0.1 m, which leaves the darker box showing as a rim.
    at.Box(c.p, hx + 0.9f, -1.9f, hx + 2.1f, 1.9f, {120, 150, 180, 200});
    at.Disc(c.p, hx + 1.2f, hz - 1.0f, 0.35f, colour);
    FillRing(c, at.c, std::min(w, l) * 0.5f * at.pxPerMetre, fill, colour);
}

void PropPainter::Parking(PropContext& c, const Placed& at, float w, float l, SDL_Color colour, float fill) {
    const float hx = w / 2, hz = l / 2;
    // The floor tint is a fixed blue; the caller's colour goes to the edge lines and the letter.
    at.Box(c.p, -hx, -hz, hx, hz, WithAlpha({60, 120, 230, 255}, 0.22f));
    const float t = 0.2f;
    // Three sides only: the forward end stays open.
    at.Box(c.p, -hx, -hz, -hx + t, hz, colour);
    at.Box(c.p, hx - t, -hz, hx, hz, colour);
    at.Box(c.p, -hx, -hz, hx, -hz + t, colour);
    if (c.text) {
        LabelStyle ls;
        // The 64 px cap keeps the letter within the 80 px box centred on the bay.
        ls.sizePx = std::clamp(std::min(w, l) * at.pxPerMetre * 0.7f, 12.0f, 64.0f);
        ls.colour = colour;
        ls.wrap = false;
        Label::Draw(c.p, *c.text, "P", {at.c.x - 40, at.c.y - 40, 80, 80}, ls, c.outputScale);
    }
    // Set back from the centre, towards the rear, to sit apart from the letter: in a 6 m bay it is
    // 1.65 m behind.
    FillRing(c, at.P(0, -hz * 0.55f), std::min(w, l) * 0.4f * at.pxPerMetre, fill, {60, 160, 255, 255});
}

void PropPainter::Station(PropContext& c, const Placed& at, float w, float l, SDL_Color colour, IconKind icon,
                          float fill) {
    const float hx = w / 2, hz = l / 2;
    at.Box(c.p, -hx, -hz, hx, hz, WithAlpha(colour, 0.25f));
    Dashed(c, at, w, l, 0.2f, colour);
    // The station building on the pavement side, with its sign.
    at.RoundBox(c.p, hx + 0.6f, -hz * 0.6f, hx + 4.0f, hz * 0.6f, 0.4f, Darken(colour, 0.35f));
    // The lighter roof is inset 0.2 m on each side, leaving a dark border.
    at.RoundBox(c.p, hx + 0.8f, -hz * 0.6f + 0.2f, hx + 3.8f, hz * 0.6f - 0.2f, 0.3f, Darken(colour, 0.15f));
    const float r = std::clamp(std::min(w, l) * 0.45f * at.pxPerMetre, 11.0f, 40.0f);
    // The progress ring takes the place of the badge. Its inner edge is at 0.875 r, outside the
    // icon's half width of 0.75 r.
    if (fill >= 0) {
        FillRing(c, at.c, r * 1.25f, fill, colour);
    } else {
        c.p.Circle(at.c, r, WithAlpha(Darken(colour, 0.2f), 0.92f));
        c.p.Ring(at.c, r * 0.9f, r, 0, 360, kWhite);
    }
    if (c.icons && icon != IconKind::None)
        c.icons->DrawKind(c.p, icon, {at.c.x - r * 0.75f, at.c.y - r * 0.75f, r * 1.5f, r * 1.5f}, kWhite);
}

// The sign stands 1 m beyond the right edge of the w metre wide stretch, and only its position
// follows the heading.
void PropPainter::SpeedSign(PropContext& c, const Placed& at, float w, std::string_view number) {
    const Point2 post = at.P(w / 2 + 1.0f, 0);
    const float r = std::clamp(0.9f * at.pxPerMetre, 9.0f, 26.0f);
    c.p.Circle(post + Point2{2, 2}, r, {0, 0, 0, 80});
    c.p.Circle(post, r, {220, 30, 30, 255});
    c.p.Circle(post, r * 0.78f, kWhite);
    if (c.text && !number.empty()) {
        LabelStyle ls;
        // Three characters need smaller type to fit the disc: at r = 20, "50" is 19 px and "120"
        // is 14.4 px.
        ls.sizePx = r * (number.size() > 2 ? 0.72f : 0.95f);
        ls.colour = {20, 20, 20, 255};
        ls.wrap = false;
        Label::Draw(c.p, *c.text, number, {post.x - r, post.y - r, 2 * r, 2 * r}, ls, c.outputScale);
    }
}

void PropPainter::SpeedCamera(PropContext& c, const Placed& at, float w, float l) {
    at.Box(c.p, -w / 2, -l / 2, w / 2, l / 2, {230, 60, 60, 26});
    const Point2 post = at.P(w / 2 + 1.2f, 0);
    // Half the plate's width in pixels; the plate's height and the icon scale with it.
    const float s = std::clamp(0.8f * at.pxPerMetre, 9.0f, 22.0f);
    c.p.RoundedRect(post.x - s, post.y - s * 0.7f, 2 * s, 1.4f * s, s * 0.25f, {250, 200, 40, 255});
    if (c.icons) c.icons->DrawKind(c.p, IconKind::Camera, {post.x - s * 0.8f, post.y - s * 0.8f, 1.6f * s, 1.6f * s}, kDark);
}

void PropPainter::RedLight(PropContext& c, const Placed& at, float w, float l) {
    at.Box(c.p, -w / 2, -l / 2, w / 2, l / 2, {230, 40, 40, 40});
    // A strong band over the last half metre at the forward end, inside the faint zone.
    at.Box(c.p, -w / 2, l / 2 - 0.5f, w / 2, l / 2, {235, 50, 40, 230});
}

// The housing is upright on screen whatever the heading, with red on top. If `lit` matches none of
// the three lamps, all are drawn dark.
void PropPainter::Signal(PropContext& c, const Placed& at, SignalLamp lit) {
    const float u = std::max(at.pxPerMetre, 5.0f);
    const Point2 o = at.c;
    const float w = 1.0f * u, h = 2.6f * u;
    c.p.RoundedRect(o.x - w / 2 + 2, o.y - h / 2 + 2, w, h, w * 0.3f, {0, 0, 0, 90});
    c.p.RoundedRect(o.x - w / 2, o.y - h / 2, w, h, w * 0.3f, kDark);
    const SignalLamp order[3] = {SignalLamp::Red, SignalLamp::Yellow, SignalLamp::Green};
    const SDL_Color on[3] = {{255, 50, 40, 255}, {255, 190, 30, 255}, {60, 230, 90, 255}};
    for (int i = 0; i < 3; ++i) {
        // Centres lie at 1/6, 1/2 and 5/6 of the height: for h = 26 px that is -8.67, 0 and +8.67
        // from the middle.
        const Point2 lamp{o.x, o.y - h / 2 + h * (i + 0.5f) / 3};
        const bool isLit = lit == order[i];
        c.p.Circle(lamp, w * 0.34f, isLit ? on[i] : Darken(on[i], 0.72f));
        if (isLit) c.p.Glow(lamp, w * 1.3f, WithAlpha(on[i], 0.45f), WithAlpha(on[i], 0.0f));
    }
}

void PropPainter::TollPlaza(PropContext& c, const Placed& at, float w, float l, SDL_Color colour) {
    const float hx = w / 2, hz = l / 2;
    at.Box(c.p, -hx, -hz, hx, hz, WithAlpha(colour, 0.18f));
    // Booth islands across the plaza, under a canopy.
    for (float x : {-hx, 0.0f, hx}) {
        at.RoundBox(c.p, x - 0.7f, -hz * 0.7f, x + 0.7f, hz * 0.7f, 0.3f, {200, 200, 196, 255});
        at.Box(c.p, x - 0.5f, -0.8f, x + 0.5f, 0.8f, Darken(colour, 0.3f));
    }
    // Drawn last and translucent, so the booths show through the canopy.
    at.Box(c.p, -hx - 0.8f, -0.6f, hx + 0.8f, 0.6f, WithAlpha(Darken(colour, 0.2f), 0.55f));
}

void PropPainter::Barrier(PropContext& c, const Placed& at, float w, bool raised) {
    const float len = std::max(w, 3.0f);
    if (raised) {
        // Swung up, the arm is seen end-on: a short stub by its post.
        at.Box(c.p, -len / 2, -0.25f, -len / 2 + 1.0f, 0.25f, {230, 40, 40, 255});
    } else {
        for (int i = 0; i < 6; ++i) {
            // Both ends come from the index, so neighbouring stripes share an edge exactly; a 3 m
            // arm has 0.5 m stripes, red first at the post.
            const float x0 = -len / 2 + len * i / 6, x1 = -len / 2 + len * (i + 1) / 6;
            at.Box(c.p, x0, -0.18f, x1, 0.18f, i % 2 ? kWhite : SDL_Color{230, 40, 40, 255});
        }
    }
    at.Disc(c.p, -len / 2, 0, 0.4f, kDark);
}

void PropPainter::Person(PropContext& c, const Placed& at, SDL_Color shirt, float stepPhase) {
    // Drawn a little larger than life (shoulders 0.6 m) so a queue reads as people, not dots, at
    // the chase view's zoom; below 5 px a metre the size is held on the screen instead.
    Placed me = at;
    // At 2 px a metre the figure grows 2.5 times. The 0.1 floor avoids dividing by zero.
    const float grow = std::max(1.0f, 5.0f / std::max(at.pxPerMetre, 0.1f));
    me.ex = at.ex * grow;
    me.ez = at.ez * grow;
    me.pxPerMetre = at.pxPerMetre * grow;
    // One full stride per unit of phase, negative meaning standing still. At 0.25 the left foot is
    // 0.16 m forward and the right one as far back.
    const float swing = stepPhase < 0 ? 0.0f : 0.16f * std::sin(stepPhase * 6.2831853f);
    constexpr SDL_Color kShoe{40, 36, 34, 255};
    constexpr SDL_Color kSkin{226, 182, 150, 255};
    constexpr SDL_Color kHair{70, 50, 38, 255};
    me.Disc(c.p, 0.1f, -0.1f, 0.36f, {0, 0, 0, 70});
    // Feet show below the body only while they step, one ahead of the other.
    if (stepPhase >= 0) {
        me.Disc(c.p, -0.12f, swing, 0.08f, kShoe);
        me.Disc(c.p, 0.12f, -swing, 0.08f, kShoe);
    }
    me.Disc(c.p, -0.3f, -swing * 0.6f, 0.09f, Darken(shirt, 0.2f));  // arms swing against the feet
    me.Disc(c.p, 0.3f, swing * 0.6f, 0.09f, Darken(shirt, 0.2f));
    me.RoundBox(c.p, -0.3f, -0.13f, 0.3f, 0.13f, 0.12f, shirt);
    me.Disc(c.p, 0, 0.02f, 0.13f, kSkin);
    me.Disc(c.p, 0, -0.02f, 0.12f, kHair);  // hair on the back of the head: it faces forward
}

void PropPainter::StreetLight(PropContext& c, const Placed& at) {
    // The floor of 4 keeps the outer disc at 1.4 px radius or more.
    const float u = std::max(at.pxPerMetre, 4.0f);
    c.p.Circle(at.c, 0.35f * u, {70, 74, 80, 255});
    c.p.Circle(at.c, 0.2f * u, {250, 230, 180, 255});
}

void PropPainter::Zone(PropContext& c, const Placed& at, float w, float l, SDL_Color colour) {
    // At least one pixel thick: 0.2 m at 5 px a metre, and 0.12 m once zoomed in past about 8.
    Dashed(c, at, w, l, std::max(0.12f, 1.0f / at.pxPerMetre), colour);
}

void PropPainter::Solid(PropContext& c, const Placed& at, float w, float l, SDL_Color colour) {
    at.Box(c.p, -w / 2, -l / 2, w / 2, l / 2, Darken(colour, 0.3f));
    // A quarter of either side at most, so the inner box keeps at least half of each dimension.
    const float rim = std::min({0.3f, w / 4, l / 4});
    at.Box(c.p, -w / 2 + rim, -l / 2 + rim, w / 2 - rim, l / 2 - rim, colour);
}

// Thickness is capped at a third of each side to leave the middle open. Stripes are 1.5 m until w
// + l passes 150 m, then lengthen; at 400 m they are 4 m.
void PropPainter::Wall(PropContext& c, const Placed& at, float w, float l, SDL_Color colour) {
    // Stripes along every edge, so the bus driver sees where it stops; water or ground inside shows.
    // Long walls (a harbour's edge) take longer stripes, so a frame draws a few hundred at most.
    const float t = std::min({0.7f, w / 3, l / 3}), stripe = std::max(1.5f, (w + l) / 100);
    const float hx = w / 2, hz = l / 2;
    int k = 0;
    for (float z = -hz; z < hz; z += stripe, ++k) {
        const float z1 = std::min(z + stripe, hz);
        const SDL_Color col = k % 2 ? kWhite : colour;
        at.Box(c.p, -hx, z, -hx + t, z1, col);
        at.Box(c.p, hx - t, z, hx, z1, col);
    }
    // Restarting the count gives these sides the caller's colour first as well.
    k = 0;
    for (float x = -hx; x < hx; x += stripe, ++k) {
        const float x1 = std::min(x + stripe, hx);
        const SDL_Color col = k % 2 ? kWhite : colour;
        at.Box(c.p, x, -hz, x1, -hz + t, col);
        at.Box(c.p, x, hz - t, x1, hz, col);
    }
}

void PropPainter::Building(PropContext& c, const Placed& at, float w, float l, SDL_Color colour) {
    at.Box(c.p, -w / 2, -l / 2, w / 2, l / 2, Darken(colour, 0.28f));
    // The border is 8% of the shorter side within limits: 0.8 m for 10 m, but 1.2 m for 20 m.
    const float rim = std::clamp(std::min(w, l) * 0.08f, 0.4f, 1.2f);
    at.Box(c.p, -w / 2 + rim, -l / 2 + rim, w / 2 - rim, l / 2 - rim, colour);
}

void PropPainter::Disc(PropContext& c, const Placed& at, float radius, SDL_Color colour, bool trigger) {
    const float r = radius * at.pxPerMetre;
    if (trigger) {
        // A trigger is only a 1.5 px outline; the floor at 0 turns a smaller one into a full disc.
        c.p.Ring(at.c, std::max(r - 1.5f, 0.0f), r, 0, 360, colour);
    } else {
        c.p.Circle(at.c, r, Darken(colour, 0.3f));
        c.p.Circle(at.c, r * 0.85f, colour);
    }
}

}  // namespace bus::sdl
