/*
 * Creates, fills and deletes RGBA textures. UploadTexture allocates storage through MakeTexture
 * and then fills it through UploadInto, which can also write a smaller picture into part of an
 * existing texture. Both leave the texture they worked on bound to GL_TEXTURE_2D.
 */
#include "sdl/render/gl/gl_texture.h"

#include <SDL2/SDL_surface.h>
#include <SDL2/SDL_video.h>

#include "sdl/text/surface_ptr.h"

namespace bus::sdl {

GlTexture MakeTexture(int w, int h, const void* pixels) {
    if (w <= 0 || h <= 0) return {};
    GlTexture t;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // GL's default minifying filter expects mipmaps; with only level 0 supplied, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    t.w = w;
    t.h = h;
    return t;
}

bool UploadInto(const GlTexture& texture, const SDL_Surface* surface, int x, int y) {
    if (!texture || !surface || surface->w <= 0 || surface->h <= 0) return false;
    // RGBA32 is R, G, B, A in memory whatever the machine: GL's RGBA bytes.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return false;
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length counts pixels, not bytes: a pitch of 32 bytes means 8 pixels per row, even if
    // only 5 are used. It is reset afterwards so later uploads read tightly packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, rgba->w, rgba->h, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return true;
}

GlTexture UploadTexture(const SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    GlTexture t = MakeTexture(surface->w, surface->h, nullptr);
    // A failed conversion gives the storage back, so the caller gets id 0 and not a texture with
    // undefined contents.
    if (!UploadInto(t, surface, 0, 0)) DestroyTexture(t);
    return t;
}

void DestroyTexture(GlTexture& texture) {
    // Without a current context the texture went with its context already.
    if (texture.id && SDL_GL_GetCurrentContext()) glDeleteTextures(1, &texture.id);
    texture = {};
}

}  // namespace bus::sdl
