// Owning handle for an SDL_Surface.
#pragma once

#include <memory>

#include <SDL2/SDL_surface.h>

namespace bus::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace bus::sdl
