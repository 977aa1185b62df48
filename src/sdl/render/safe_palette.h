// The colour-blind-safe palette (a setting of the accessibility page): reds become vermilion and
// greens a blue, so no two things the game tells apart by colour are told apart by red against
// green alone; and where colour carries meaning a shape or pattern carries it too (the signal's
// lamps, the rings' segmented fill, the route line's centre dashes).
#pragma once
#include <SDL2/SDL_pixels.h>

#include "sdl/point2.h"

namespace bus::sdl {

class Painter;

bool SafePaletteOn();  // the stored choice, as AccessSettings::Current() holds it

// The colour in the safe palette: its hue moved off the red-green axis, its lightness and alpha
// kept. Greys, blues, yellows and whites are left as they are.
SDL_Color SafeColour(SDL_Color c);
// SafeColour when the palette is on, else the colour itself.
SDL_Color Shown(SDL_Color c);

// A ring filled to `fill` (0..1) clockwise from 12 o'clock. In the safe palette the fill is cut
// into segments with gaps and a white tick marks where it ends, so its amount reads without colour.
void FillRingShape(Painter& p, Point2 centre, float inner, float outer, float fill, SDL_Color colour);

}  // namespace bus::sdl
