// A 1280x720 surface with SDL's software renderer on it: the canvas, pixel for pixel, with no
// display and no window. Tests add the pixel checks they need.
#pragma once
#include <SDL2/SDL.h>

namespace bus::sdl {

class SoftwareCanvas {
public:
    SoftwareCanvas() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~SoftwareCanvas() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }

protected:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace bus::sdl
