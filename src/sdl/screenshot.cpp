/*
 * Copies the canvas part of the window's back buffer into a surface and writes it as a PNG,
 * stopping with a message at the first step that fails.
 */
#include "sdl/screenshot.h"

#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>

#include "sdl/render/gl/gl_context.h"
#include "sdl/window.h"

namespace bus::sdl {

bool Screenshot::Save(const Window& window, const std::string& path, std::string* error) {
    // Gives false so that each check can report and return in one statement; a null error just
    // drops the message.
    auto fail = [error](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    if (!window.isOpen()) return fail("no window to read");
    const PixelRect v = window.canvasViewport();
    if (v.w <= 0 || v.h <= 0) return fail("the window has no picture");
    // Reading follows the current GL bindings, so the window's own framebuffer is selected first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    SurfacePtr surface = ReadPixels(v.x, v.y, v.w, v.h);
    if (!surface) return fail(std::string("cannot make a surface: ") + SDL_GetError());
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) return fail(std::string("cannot write the PNG: ") + IMG_GetError());
    return true;
}

}  // namespace bus::sdl
