// Traffic cars by kind, fitted to their size: a lower body in paint, a glass cabin under a
// painted roof (a van's box, a pickup's open bed), wheels and lamps.
#include <algorithm>
#include <cmath>

#include "sdl/render/world3d/model_mesh.h"

namespace bus::sdl {

namespace {

using namespace modelmesh;

constexpr SDL_Color kPaint{255, 255, 255, 255};

// A bent box from a bottom and a top rectangle (x half-widths, z from/to), both centred on x.
void Tapered(MeshWriter& w, float y0, float y1, float bx, float bz0, float bz1, float tx, float tz0, float tz1) {
    glm::vec3 c[8];
    // The bits of i choose the corner: 1 the +x side, 2 the top, 4 the second z. So i = 5 is (bx,
    // y0, bz1). Hex takes its corners in this order, so the bits can't be reassigned here alone.
    for (int i = 0; i < 8; ++i) {
        const bool top = i & 2;
        const float hx = top ? tx : bx, z0 = top ? tz0 : bz0, z1 = top ? tz1 : bz1;
        c[i] = {i & 1 ? hx : -hx, top ? y1 : y0, i & 4 ? z1 : z0};
    }
    w.Hex(c);
}

// A glass cabin with a thin painted roof on it.
void Cabin(MeshWriter& w, float y0, float y1, float bx, float bz0, float bz1, float tx, float tz0, float tz1) {
    w.Style(kGlass, Material::Glass);
    // The glass ends 4 cm below y1 and the roof slab starts 6 cm below it, so they overlap by 2 cm
    // and leave no gap.
    Tapered(w, y0, y1 - 0.04f, bx, bz0, bz1, tx, tz0, tz1);
    w.Style(kPaint, Material::Paint);
    w.Box({-tx - 0.02f, y1 - 0.06f, tz0 - 0.02f}, {tx + 0.02f, y1, tz1 + 0.02f});
}

}  // namespace

Model BuildCarModel(CarKind kind, glm::vec3 size) {
    const float width = std::max(size.x, 1.0f), height = std::max(size.y, 0.8f), length = std::max(size.z, 2.0f);
    // The body stands a little in from the wheels' outer faces, so the tyres show at its sides.
    const float hx = width / 2 - 0.07f, hz = length / 2;
    // A 4.5 m car gets a radius of 0.3375 m and a floor at about 0.186 m; the limits take over
    // below about 3.3 m and above 5.6 m.
    const float r = std::clamp(length * 0.075f, 0.25f, 0.42f), floor = r * 0.55f;
    Model m;
    // The body, four wheels and ten lamps are 15 added parts, so the vector doesn't move while w
    // holds the body's mesh.
    m.parts.reserve(16);
    ModelPart& body = AddPart(m, PartRole::Body);
    MeshWriter w(body.mesh);
    w.Style(kPaint, Material::Paint);
    const float belt = floor + (height - floor) * 0.48f;  // where the glass starts
    float lampY = floor + 0.25f;
    switch (kind) {
        case CarKind::Sedan:
        case CarKind::Taxi: {
            // The sign takes the top 0.24 m of the given height, so a taxi stands no taller than
            // its size says.
            const float roof = kind == CarKind::Taxi ? height - 0.24f : height;
            Tapered(w, floor, belt, hx, -hz, hz, hx - 0.04f, -hz + 0.12f, hz - 0.2f);
            Cabin(w, belt, roof, hx - 0.06f, -hz * 0.5f, hz * 0.32f, hx - 0.22f, -hz * 0.32f, hz * 0.08f);
            if (kind == CarKind::Taxi) {
                w.Style({250, 236, 170, 255}, Material::Plain);
                w.Box({-0.34f, roof, -0.13f}, {0.34f, height, 0.13f});
                w.Style(kTrim, Material::Plain);
                WriteStrokeText(w, "TAXI", {0, roof + 0.12f, 0.13f}, {0, 0, 1}, {0, 1, 0}, 0.13f, 0.008f);
                WriteStrokeText(w, "TAXI", {0, roof + 0.12f, -0.13f}, {0, 0, -1}, {0, 1, 0}, 0.13f, 0.008f);
            }
            break;
        }
        case CarKind::Hatchback:
            Tapered(w, floor, belt, hx, -hz, hz, hx - 0.04f, -hz + 0.05f, hz - 0.2f);
            Cabin(w, belt, height, hx - 0.06f, -hz + 0.1f, hz * 0.3f, hx - 0.2f, -hz + 0.25f, hz * 0.05f);
            break;
        case CarKind::Van: {
            // A tall box behind a short sloping nose.
            const float nose = std::min(0.9f, length * 0.2f);
            // The nose is a fifth of the length up to 0.9 m: 0.8 m on a 4 m van, 0.9 m on a 5 m
            // one.
            w.Box({-hx, floor, -hz}, {hx, height, hz - nose});
            Tapered(w, floor, belt, hx, hz - nose, hz, hx - 0.03f, hz - nose, hz - 0.1f);
            w.Style(kGlass, Material::Glass);
            Tapered(w, belt, height - 0.12f, hx - 0.05f, hz - nose, hz - 0.12f, hx - 0.1f, hz - nose, hz - nose + 0.25f);
            for (float side : {-1.0f, 1.0f}) {
                // Set 5 mm out from the box, so that window and paint don't share a plane and
                // flicker.
                const float x = side * (hx + 0.005f);
                w.Quad({x, belt, hz - nose - 0.9f}, {x, belt, hz - nose - 0.05f}, {x, height - 0.15f, hz - nose - 0.05f},
                       {x, height - 0.15f, hz - nose - 0.9f}, {side, 0, 0});
            }
            lampY = floor + 0.35f;
            break;
        }
        case CarKind::Pickup: {
            // Cab and bed meet at cabRear, so the cab's back serves as the bed's fourth wall;
            // bedTop at the belt keeps the bed's sides level with the painted body.
            const float cabRear = -hz * 0.12f, bedTop = belt;
            Tapered(w, floor, belt, hx, cabRear, hz, hx - 0.04f, cabRear, hz - 0.2f);
            Cabin(w, belt, height, hx - 0.06f, cabRear, hz * 0.4f, hx - 0.2f, cabRear, hz * 0.15f);
            // The open bed: a floor and three low walls.
            w.Style(kPaint, Material::Paint);
            w.Box({-hx, floor, -hz}, {hx, floor + 0.2f, cabRear});
            w.Box({-hx, floor + 0.2f, -hz}, {-hx + 0.08f, bedTop, cabRear});
            w.Box({hx - 0.08f, floor + 0.2f, -hz}, {hx, bedTop, cabRear});
            w.Box({-hx + 0.08f, floor + 0.2f, -hz}, {hx - 0.08f, bedTop, -hz + 0.08f});
            break;
        }
    }
    // Bumpers.
    w.Style(kTrim, Material::Plain);
    w.Box({-hx + 0.03f, floor, hz - 0.06f}, {hx - 0.03f, floor + 0.16f, hz + 0.04f});
    w.Box({-hx + 0.03f, floor, -hz - 0.04f}, {hx - 0.03f, floor + 0.16f, -hz + 0.06f});

    // The radius term wins only on cars shorter than about 2.8 m, where it keeps the wheel within
    // the body's length. At 4.5 m the inset is 0.765 m and the axles lie at z = 1.485 and -1.485.
    const float axle = hz - std::max(r * 1.9f, length * 0.17f);
    const float axles[2] = {axle, -axle};
    for (int a = 0; a < 2; ++a)
        for (int side = 0; side < 2; ++side) {
            WheelPlace ws;
            ws.radius = r;
            ws.width = 0.2f;
            // At 0.2 m wide, the wheel's outer face ends 3 cm inside the full width and 4 cm
            // beyond the painted side. A centre at height r rests the tyre on y = 0.
            ws.centre = {(side ? 1.0f : -1.0f) * (width / 2 - 0.13f), r, axles[a]};
            ws.outerIsPlusX = side == 1;
            ws.slot = a * 2 + side;
            ws.steers = a == 0;
            AddWheel(m, ws, WheelStyle{});
        }
    for (float side : {-1.0f, 1.0f}) {
        const float a = side * (hx - 0.45f), b = side * (hx - 0.12f);
        // A side of -1 swaps the order: at hx = 0.83, a is -0.38 and b is -0.71, so min and max
        // are needed to give AddLamp the lower x first.
        const float lo = std::min(a, b), hi = std::max(a, b);
        AddLamp(m, PartRole::HeadLight, {lo, lampY, hz - 0.02f}, {hi, lampY + 0.12f, hz + 0.01f}, kHeadLamp);
        AddLamp(m, PartRole::TailLight, {lo, lampY, -hz - 0.01f}, {hi, lampY + 0.1f, -hz + 0.02f}, kTailLamp);
        AddLamp(m, PartRole::BrakeLight, {lo, lampY + 0.1f, -hz - 0.01f}, {hi, lampY + 0.16f, -hz + 0.02f}, kBrakeLamp);
        // The indicators start where the lamps beside them end, at hx - 0.12, so the two don't
        // overlap.
        const float c = side * (hx - 0.12f), e = side * (hx - 0.02f);
        const PartRole blink = side < 0 ? PartRole::IndicatorLeft : PartRole::IndicatorRight;
        AddLamp(m, blink, {std::min(c, e), lampY, hz - 0.02f}, {std::max(c, e), lampY + 0.12f, hz + 0.01f}, kAmberLamp);
        AddLamp(m, blink, {std::min(c, e), lampY, -hz - 0.01f}, {std::max(c, e), lampY + 0.1f, -hz + 0.02f}, kAmberLamp);
    }
    FinishBounds(m);
    return m;
}

}  // namespace bus::sdl
