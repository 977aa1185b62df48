// The driven bus's look in the world: its paint and fitted tyre style for the frame, and its
// wheels drawn from above, just showing at the body's sides under it.
#pragma once
#include "sdl/frame_view.h"
#include "sdl/render/placed.h"

namespace bus::sdl {

// Sets the frame's paint and wheel of `bus` from its material and its fitted tyre style.
void ReadDrivenBusLook(const GameObject* bus, FrameView& frame);

// Draw before the body: the tyres' running faces stick out a hand's width at its sides.
void DrawTopDownWheels(Painter& p, const Placed& at, const BusShape& shape, const WheelStyle& wheel);

}  // namespace bus::sdl
