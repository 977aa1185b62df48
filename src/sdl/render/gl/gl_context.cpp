/*
 * Sets up the context the renderers draw with and copies finished pixels back to memory.
 * RequestCoreProfile only records attributes in SDL; they take effect when a window and then its
 * context are created, so it runs before both. ReadPixels works on whatever framebuffer is bound
 * for reading in the current context.
 */
#include "sdl/render/gl/gl_context.h"

#include <epoxy/gl.h>

#include <cstring>
#include <vector>

namespace bus::sdl {

void RequestCoreProfile(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

SDL_GLContext MakeCoreContext(SDL_Window* window, std::string& error) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot make an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // epoxy gives the version as major times ten plus minor, so 3.3 reads as 33. A context below
    // that is deleted again, and the caller never owns a rejected one.
    if (SDL_GL_MakeCurrent(window, context) != 0 || epoxy_gl_version() < 33) {
        error = std::string("OpenGL 3.3 is not available: ") +
                (epoxy_gl_version() > 0 ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : SDL_GetError());
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    return context;
}

SurfacePtr ReadPixels(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    std::vector<unsigned char> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Pack settings persist in the context, so both are set here; the rows then arrive tightly
    // packed at w * 4 bytes, matching stride.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    auto* out = static_cast<unsigned char*>(surface->pixels);
    // Turns the picture upright: with h = 3, surface row 0 comes from GL row 2. Rows are copied
    // one by one because the surface's pitch may exceed stride.
    for (int row = 0; row < h; ++row)
        std::memcpy(out + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->pitch),
                    rows.data() + static_cast<std::size_t>(h - 1 - row) * stride, stride);
    return surface;
}

}  // namespace bus::sdl
