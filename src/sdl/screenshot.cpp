#include "sdl/screenshot.h"

#include <SDL2/SDL_image.h>

#include "sdl/text/surface_ptr.h"

namespace bus::sdl {

bool Screenshot::Save(SDL_Renderer* renderer, const std::string& path, std::string* error) {
    auto fail = [error](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return false;
    };
    if (!renderer) return fail("no renderer");
    // With a logical size the viewport is the letterboxed picture, in output pixels: that is
    // what the player sees, without the bars. The read fills the viewport's size, so the surface
    // is made as large as the whole output and only the picture is saved.
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0 || outW <= 0 || outH <= 0)
        return fail("cannot read the output size");
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    int w = static_cast<int>(viewport.w * sx), h = static_cast<int>(viewport.h * sy);
    if (w <= 0 || h <= 0 || w > outW || h > outH) {
        w = outW;
        h = outH;
    }
    SurfacePtr full(SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!full) return fail("cannot make a surface");
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, full->pixels, full->pitch) != 0)
        return fail("cannot read the pixels");
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(full->pixels, w, h, 32, full->pitch, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return fail("cannot make a surface");
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) return fail("cannot write the PNG");
    return true;
}

}  // namespace bus::sdl
