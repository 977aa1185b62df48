// What the window tells the front end about the frame to draw, read from the running scene:
// whom the camera follows and from where, the sky, the paint, the quality setting, the minimap.
#pragma once
#include "sdl/frame_view.h"

namespace bus {

class Engine;

sdl::FrameView FrameViewOf(Engine& engine);

}  // namespace bus
