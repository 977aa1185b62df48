/*
 * Runs an SDL window and GL context through their whole life and keeps a framebuffer of two
 * renderbuffers in them. Open starts the video subsystem, then the window, the context and the
 * target, and on failure calls Close to undo whatever was reached. Resize goes through the same
 * MakeTarget. ReadPixels copies the colour buffer out and expects this context to be current
 * already.
 */
#include "sdl/render/world3d/offscreen_gl.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace bus::sdl {

bool OffscreenGl::Open(int width, int height) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    // Set as soon as SDL has started, so that Close gives the subsystem back on each later failure
    // too.
    sdlStarted_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    window_ = SDL_CreateWindow("offscreen", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_ || !(context_ = SDL_GL_CreateContext(window_))) {
        // The message is read before Close, whose own SDL calls could replace it.
        error_ = SDL_GetError();
        Close();
        return false;
    }
    // Contexts made after this one (a 2D renderer's) get the library's defaults again.
    SDL_GL_ResetAttributes();
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    if (!MakeTarget(width, height)) {
        Close();
        return false;
    }
    return true;
}

void OffscreenGl::MakeCurrent() const {
    if (context_ && SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

bool OffscreenGl::Resize(int width, int height) {
    if (!context_) return false;
    if (width == width_ && height == height_) return true;
    MakeCurrent();
    return MakeTarget(width, height);
}

bool OffscreenGl::MakeTarget(int width, int height) {
    width_ = width;
    height_ = height;
    // The GL names are made once per context. A later size only gives the same renderbuffers new
    // storage, so framebuffer() keeps its value across Resize.
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &colour_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error_ = "the offscreen target is incomplete";
        return false;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

void OffscreenGl::Close() {
    if (context_) {
        // GL names belong to their context, so it must be current while they are deleted, and they
        // go before the context does.
        MakeCurrent();
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (colour_) glDeleteRenderbuffers(1, &colour_);
        if (depth_) glDeleteRenderbuffers(1, &depth_);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    // The zeros make the next MakeTarget generate new names in the next context.
    fbo_ = colour_ = depth_ = 0;
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdlStarted_ = false;
}

void OffscreenGl::ReadPixels(std::vector<std::uint8_t>& rgba) const {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    rgba.resize(row * static_cast<std::size_t>(height_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    // `row` has no padding. With an alignment of 8, a row of 3 pixels (12 bytes) would be written
    // as 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows run bottom up.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height_ - 1 - y)));
}

}  // namespace bus::sdl
