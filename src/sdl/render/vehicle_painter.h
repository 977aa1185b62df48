// Draws a bus or a car from above in its own frame: body in its paint, glass, roof, lamps,
// the bus's door and blinking indicators.
#pragma once
#include <SDL2/SDL_pixels.h>

#include "sdl/render/placed.h"

namespace bus::sdl {

struct VehicleLamps {
    bool lowBeam = false;
    bool highBeam = false;
    bool braking = false;
    bool leftBlink = false;   // the left indicator lamp is lit this instant
    bool rightBlink = false;
    bool reversing = false;
};

class VehiclePainter {
public:
    // length and width in metres; the origin is the middle of the body.
    static void Bus(Painter& p, const Placed& at, float length, float width, SDL_Color paint, bool doorOpen,
                    const VehicleLamps& lamps);
    static void Car(Painter& p, const Placed& at, float length, float width, SDL_Color paint, const VehicleLamps& lamps);
};

}  // namespace bus::sdl
