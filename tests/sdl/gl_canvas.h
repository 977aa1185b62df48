// A 1280x720 offscreen GL target (Mesa's software GL through SDL's offscreen driver, so no
// display is needed): the canvas, pixel for pixel. Tests add the pixel checks they need; a
// machine with no GL at all skips them.
#pragma once
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "sdl/render/gl/offscreen_gl.h"
#include "sdl/render/painter.h"

namespace bus::sdl {

class GlCanvas {
public:
    GlCanvas() { gl_.Open(1280, 720); }
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    bool ready() const { return gl_.isOpen(); }
    const std::string& error() const { return gl_.error(); }
    // Draws into this canvas from now on (a test with two canvases switches between them).
    void Use() { gl_.MakeCurrent(); }

    void Clear(SDL_Color c) {
        glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // One pixel, canvas coordinates (y down).
    SDL_Color At(int x, int y) const {
        unsigned char px[4] = {0, 0, 0, 0};
        glReadPixels(x, 719 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return {px[0], px[1], px[2], 255};
    }
    // Reads the whole canvas into surface_ (ARGB8888, rows top first) for checks over many pixels.
    void Snap() {
        gl_.MakeCurrent();
        SurfacePtr rgba = gl_.Read();
        SDL_FreeSurface(surface_);
        surface_ = rgba ? SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    }
    ~GlCanvas() { SDL_FreeSurface(surface_); }

protected:
    OffscreenGl gl_;
    SDL_Surface* surface_ = nullptr;
};

// Skips the test where no GL context can be made, and opens the painter on it.
#define BUS_OPEN_GL_OR_SKIP(canvas, painter)                                                   \
    do {                                                                                       \
        if (!(canvas).ready()) GTEST_SKIP() << "no OpenGL here: " << (canvas).error();         \
        std::string paintError_;                                                               \
        ASSERT_TRUE((painter).Open(&paintError_)) << paintError_;                             \
    } while (0)

}  // namespace bus::sdl
