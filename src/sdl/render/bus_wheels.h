// The driven bus's look in the world: its paint and fitted tyre style for the frame.
#pragma once
#include "sdl/frame_view.h"
#include "sdl/render/bus_look.h"

namespace bus::sdl {

// Sets the frame's paint and wheel of `bus` from its material and its fitted tyre style.
void ReadDrivenBusLook(const GameObject* bus, FrameView& frame);

}  // namespace bus::sdl
