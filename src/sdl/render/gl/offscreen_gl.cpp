/*
 * Provides a hidden GL context with a framebuffer of the requested size to draw into and read
 * back. Open remembers the caller's window and context, starts SDL video only if it is not
 * running, and leaves the target bound; Close undoes this in reverse and makes the caller's
 * context current again.
 */
#include "sdl/render/gl/offscreen_gl.h"

#include <SDL2/SDL.h>

#include "sdl/render/gl/gl_context.h"

namespace bus::sdl {

OffscreenGl::~OffscreenGl() { Close(); }

bool OffscreenGl::Open(int w, int h) {
    Close();
    previousWindow_ = SDL_GL_GetCurrentWindow();
    previousContext_ = SDL_GL_GetCurrentContext();
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const bool up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The hint is needed only during the init above; resetting it keeps the offscreen driver
        // from being forced on a later video start.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!up) {
            error_ = std::string("cannot start offscreen video: ") + SDL_GetError();
            return false;
        }
        videoStarted_ = true;
    }
    RequestCoreProfile(0);
    // The window merely carries the context, so its 16 x 16 size does not limit the w x h target.
    window_ = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error_ = std::string("cannot make an offscreen GL surface: ") + SDL_GetError();
        Close();
        return false;
    }
    context_ = MakeCoreContext(window_, error_);
    if (!context_ || !target_.Resize(w, h)) {
        if (context_) error_ = target_.error();
        Close();
        return false;
    }
    target_.Bind();
    return true;
}

void OffscreenGl::Close() {
    if (context_) {
        // The target's GL objects are released while their context still exists.
        target_.Release();
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (previousContext_) SDL_GL_MakeCurrent(previousWindow_, previousContext_);
    previousWindow_ = nullptr;
    previousContext_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

void OffscreenGl::MakeCurrent() {
    if (!context_) return;
    SDL_GL_MakeCurrent(window_, context_);
    // Bind returns early while the target counts as bound, so Unbind clears that flag first.
    target_.Unbind();
    target_.Bind();
}

SurfacePtr OffscreenGl::Read() {
    if (!context_) return nullptr;
    glFinish();
    return ReadPixels(0, 0, target_.width(), target_.height());
}

}  // namespace bus::sdl
