// What the sky tells the frame: how dark it is, how hard it rains, how thick the fog is.
#pragma once

namespace bus {
class Engine;
}

namespace bus::sdl {

struct FrameView;

// From the scene's first active sky system; a scene without one stays a clear day.
void SkyToFrame(const Engine& engine, FrameView& view);

}  // namespace bus::sdl
