// Draws the things placed along the roads, each in its own frame (x across, z along, metres):
// stop bays with their fill rings, stations, parking, signs, cameras, signals, toll plazas,
// barriers, people, street lamps and plain zones or walls.
#pragma once
#include <SDL2/SDL_pixels.h>

#include <string_view>

#include "sdl/render/icon_painter.h"
#include "sdl/render/placed.h"
#include "sdl/text/text_renderer.h"

namespace bus::sdl {

struct PropContext {
    Painter& p;
    IconPainter* icons = nullptr;
    TextRenderer* text = nullptr;
    float outputScale = 1;
    double time = 0;  // seconds, for pulsing marks
};

enum class SignalLamp { None, Red, Yellow, Green };

class PropPainter {
public:
    // w across, l along, metres. fill < 0: no ring.
    static void StopBay(PropContext& c, const Placed& at, float w, float l, SDL_Color colour, float fill);
    static void Parking(PropContext& c, const Placed& at, float w, float l, SDL_Color colour, float fill);
    static void Station(PropContext& c, const Placed& at, float w, float l, SDL_Color colour, IconKind icon, float fill);
    static void FillRing(PropContext& c, Point2 centre, float radiusPx, float fill, SDL_Color colour);
    static void SpeedSign(PropContext& c, const Placed& at, float w, std::string_view number);
    static void SpeedCamera(PropContext& c, const Placed& at, float w, float l);
    static void RedLight(PropContext& c, const Placed& at, float w, float l);
    static void Signal(PropContext& c, const Placed& at, SignalLamp lit);
    static void TollPlaza(PropContext& c, const Placed& at, float w, float l, SDL_Color colour);
    static void Barrier(PropContext& c, const Placed& at, float w, bool raised);
    // Seen from above, facing its heading: shoulders, arms, head. stepPhase 0..1 swings the
    // feet and arms of someone walking; below 0 it stands.
    static void Person(PropContext& c, const Placed& at, SDL_Color shirt, float stepPhase = -1);
    static void StreetLight(PropContext& c, const Placed& at);
    static void Zone(PropContext& c, const Placed& at, float w, float l, SDL_Color colour);
    static void Solid(PropContext& c, const Placed& at, float w, float l, SDL_Color colour);
    static void Wall(PropContext& c, const Placed& at, float w, float l, SDL_Color colour);
    static void Building(PropContext& c, const Placed& at, float w, float l, SDL_Color colour);
    static void Disc(PropContext& c, const Placed& at, float radius, SDL_Color colour, bool trigger);

private:
    static void Dashed(PropContext& c, const Placed& at, float w, float l, float lineM, SDL_Color colour);
};

}  // namespace bus::sdl
