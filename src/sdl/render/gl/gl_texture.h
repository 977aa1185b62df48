// A GL texture as the 2D layer passes it around: its name and size. Whoever made one destroys it.
#pragma once
#include <epoxy/gl.h>

struct SDL_Surface;

namespace bus::sdl {

struct GlTexture {
    GLuint id = 0;  // 0: nothing to draw
    int w = 0;      // pixels
    int h = 0;
    // A framebuffer's colour texture holds its rows bottom first; the painter turns it upright.
    bool bottomUp = false;

    explicit operator bool() const { return id != 0; }
};

// Uploads any SDL surface as straight-alpha RGBA, smoothed when drawn scaled; an empty texture
// (id 0) when the surface is null or cannot be converted. Needs a current GL context.
GlTexture UploadTexture(const SDL_Surface* surface);
// An RGBA texture of the given size with `pixels` (w*h*4 bytes, rows top first) or undefined.
GlTexture MakeTexture(int w, int h, const void* pixels);
// Writes the surface into the texture with its top left at (x, y); false when it cannot be converted.
bool UploadInto(const GlTexture& texture, const SDL_Surface* surface, int x, int y);
void DestroyTexture(GlTexture& texture);  // and empties the handle

}  // namespace bus::sdl
