// Draws a bus standing on the garage's turntable, seen from above and in front, turned about its
// upright axis: its box-shaped body with the faces that face the viewer, its windows (one row a
// deck), the doors on its right side, the bellows of an articulated bus, and its wheels in the
// tyre style's rubber and rim. Enough to tell the buses apart by length, doors, decks and joint.
#pragma once
#include <SDL2/SDL_pixels.h>

#include "sdl/point2.h"
#include "sdl/render/bus_look.h"
#include "sdl/render/painter.h"

namespace bus::sdl {

class ShowroomBus {
public:
    static constexpr float kPitchDeg = 24;  // how far the view looks down

    // floor: the screen point under the bus's middle; scale: pixels per metre; turnDeg: 90 shows
    // the right side with the front to the right of the screen.
    static void Draw(Painter& p, Point2 floor, float scale, float turnDeg, const BusShape& shape, SDL_Color paint,
                     const WheelStyle& wheel);

    // The screen point of (x, y, z) in the bus's frame (x right, y up, z forward, metres).
    static Point2 Project(Point2 floor, float scale, float turnDeg, float x, float y, float z);
};

}  // namespace bus::sdl
