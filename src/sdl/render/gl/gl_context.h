// The GL the 2D and 3D renderers are written for: 3.3 core through SDL, and reading back what
// was drawn.
#pragma once
#include <SDL2/SDL_video.h>

#include <string>

#include "sdl/text/surface_ptr.h"

namespace bus::sdl {

// Asks for 3.3 core, double-buffered, 24-bit depth and 8-bit stencil, with `samples` MSAA
// samples (0: none). Call before SDL_CreateWindow.
void RequestCoreProfile(int samples);
// A 3.3 core context made current on `window`; null with `error` set.
SDL_GLContext MakeCoreContext(SDL_Window* window, std::string& error);
// Reads a rectangle of the bound read framebuffer (x, y from its bottom left, as GL counts) into
// a surface with its rows top first, as pictures are stored. Null when the size is empty.
SurfacePtr ReadPixels(int x, int y, int w, int h);

}  // namespace bus::sdl
