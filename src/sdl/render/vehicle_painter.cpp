#include "sdl/render/vehicle_painter.h"

#include <algorithm>

#include "sdl/sdl_color.h"

namespace bus::sdl {

namespace {

constexpr SDL_Color kGlass{36, 48, 62, 255};
constexpr SDL_Color kShadow{0, 0, 0, 80};
constexpr SDL_Color kAmberLit{255, 176, 20, 255};
constexpr SDL_Color kAmberDim{150, 110, 40, 255};
constexpr SDL_Color kRedLit{255, 40, 30, 255};
constexpr SDL_Color kRedDim{130, 30, 30, 255};
constexpr SDL_Color kHeadLit{255, 250, 220, 255};
constexpr SDL_Color kHeadDim{210, 210, 200, 255};

void Lamps(Painter& p, const Placed& at, float hx, float hz, float lampW, float lampL, const VehicleLamps& l) {
    const SDL_Color head = l.lowBeam || l.highBeam ? kHeadLit : kHeadDim;
    const SDL_Color tail = l.braking ? kRedLit : kRedDim;
    // Head and tail lamps inboard, indicators at the very corners.
    at.Box(p, -hx + lampW, hz - lampL, -hx + 2.2f * lampW, hz, head);
    at.Box(p, hx - 2.2f * lampW, hz - lampL, hx - lampW, hz, head);
    at.Box(p, -hx + lampW, -hz, -hx + 2.2f * lampW, -hz + lampL, l.reversing ? kHeadLit : tail);
    at.Box(p, hx - 2.2f * lampW, -hz, hx - lampW, -hz + lampL, tail);
    const SDL_Color left = l.leftBlink ? kAmberLit : kAmberDim;
    const SDL_Color right = l.rightBlink ? kAmberLit : kAmberDim;
    at.Box(p, -hx, hz - lampL, -hx + lampW, hz, left);
    at.Box(p, -hx, -hz, -hx + lampW, -hz + lampL, left);
    at.Box(p, hx - lampW, hz - lampL, hx, hz, right);
    at.Box(p, hx - lampW, -hz, hx, -hz + lampL, right);
    // A lit indicator throws a little amber glow on the road beside it.
    const float glow = std::max(at.pxPerMetre * 1.1f, 4.0f);
    if (l.leftBlink) {
        p.Glow(at.P(-hx, hz), glow, {255, 170, 20, 150}, {255, 170, 20, 0});
        p.Glow(at.P(-hx, -hz), glow, {255, 170, 20, 150}, {255, 170, 20, 0});
    }
    if (l.rightBlink) {
        p.Glow(at.P(hx, hz), glow, {255, 170, 20, 150}, {255, 170, 20, 0});
        p.Glow(at.P(hx, -hz), glow, {255, 170, 20, 150}, {255, 170, 20, 0});
    }
}

}  // namespace

void VehiclePainter::Bus(Painter& p, const Placed& at, float length, float width, SDL_Color paint, bool doorOpen,
                         const VehicleLamps& lamps) {
    const float hx = width / 2, hz = length / 2;
    const float shadowShift = 0.5f;
    Placed shadow = at;
    shadow.c = at.P(shadowShift, -shadowShift);
    shadow.RoundBox(p, -hx, -hz, hx, hz, 0.6f, kShadow);
    // Dark outline, then the body, then the roof panel with its air-conditioning pods.
    at.RoundBox(p, -hx - 0.08f, -hz - 0.08f, hx + 0.08f, hz + 0.08f, 0.6f, Darken(paint, 0.55f));
    at.RoundBox(p, -hx, -hz, hx, hz, 0.55f, paint);
    at.Box(p, -hx + 0.05f, -hz + 1.6f, -hx + 0.22f, hz - 1.8f, Darken(kGlass, 0.1f));  // side glass seen edge-on
    at.Box(p, hx - 0.22f, -hz + 1.6f, hx - 0.05f, hz - 1.8f, Darken(kGlass, 0.1f));
    at.RoundBox(p, -hx + 0.35f, -hz + 1.2f, hx - 0.35f, hz - 1.9f, 0.3f, Lighten(paint, 0.18f));
    at.RoundBox(p, -hx + 0.55f, hz * 0.12f, hx - 0.55f, hz * 0.12f + 2.2f, 0.25f, {222, 226, 230, 255});
    at.RoundBox(p, -hx + 0.55f, -hz * 0.55f, hx - 0.55f, -hz * 0.55f + 1.8f, 0.25f, {222, 226, 230, 255});
    // Windscreen with the destination display along its top, rear window.
    at.RoundBox(p, -hx + 0.15f, hz - 1.55f, hx - 0.15f, hz - 0.12f, 0.3f, kGlass);
    at.Box(p, -hx + 0.45f, hz - 0.5f, hx - 0.45f, hz - 0.28f, {255, 170, 20, 255});
    at.Box(p, -hx + 0.3f, -hz + 0.2f, hx - 0.3f, -hz + 0.75f, kGlass);
    // Mirrors stand out at the front corners.
    at.Box(p, -hx - 0.35f, hz - 0.9f, -hx, hz - 0.6f, Darken(paint, 0.5f));
    at.Box(p, hx, hz - 0.9f, hx + 0.35f, hz - 0.6f, Darken(paint, 0.5f));
    // The front door on the right side: closed, a line in the body; open, its leaves fold out
    // over the kerb and the step shows lit.
    const float d0 = hz - 3.1f, d1 = hz - 1.7f;
    if (doorOpen) {
        at.Box(p, hx - 0.3f, d0, hx, d1, {255, 226, 150, 255});
        at.Box(p, hx, d1 - 0.12f, hx + 0.65f, d1, Darken(paint, 0.35f));
        at.Box(p, hx, d0, hx + 0.65f, d0 + 0.12f, Darken(paint, 0.35f));
        p.Glow(at.P(hx + 0.8f, (d0 + d1) / 2), std::max(at.pxPerMetre * 1.6f, 6.0f), {255, 226, 150, 110},
               {255, 226, 150, 0});
    } else {
        at.Box(p, hx - 0.12f, d0, hx, d1, Darken(paint, 0.45f));
        at.Box(p, hx - 0.4f, (d0 + d1) / 2 - 0.03f, hx - 0.12f, (d0 + d1) / 2 + 0.03f, Darken(paint, 0.45f));
    }
    Lamps(p, at, hx, hz, 0.28f, 0.22f, lamps);
}

void VehiclePainter::Car(Painter& p, const Placed& at, float length, float width, SDL_Color paint,
                         const VehicleLamps& lamps) {
    const float hx = width / 2, hz = length / 2;
    Placed shadow = at;
    shadow.c = at.P(0.35f, -0.35f);
    shadow.RoundBox(p, -hx, -hz, hx, hz, 0.5f, kShadow);
    at.RoundBox(p, -hx, -hz, hx, hz, 0.5f, Darken(paint, 0.35f));
    at.RoundBox(p, -hx + 0.06f, -hz + 0.06f, hx - 0.06f, hz - 0.06f, 0.45f, paint);
    // Windscreen, roof, rear window: a car reads as a car by its glass.
    at.RoundBox(p, -hx + 0.2f, hz * 0.18f, hx - 0.2f, hz * 0.52f, 0.2f, kGlass);
    at.RoundBox(p, -hx + 0.25f, -hz * 0.45f, hx - 0.25f, hz * 0.18f, 0.2f, Lighten(paint, 0.12f));
    at.RoundBox(p, -hx + 0.25f, -hz * 0.72f, hx - 0.25f, -hz * 0.45f, 0.2f, kGlass);
    Lamps(p, at, hx, hz, 0.18f, 0.14f, lamps);
}

}  // namespace bus::sdl
