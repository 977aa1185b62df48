// A GL context with no window anyone sees, drawing into a framebuffer of a given size: pictures
// made without a display (the drive report's PNG) and the drawing tests. Where the game's video
// is not running, SDL's offscreen driver (EGL) gives Mesa's software GL with no display at all.
#pragma once
#include <SDL2/SDL_video.h>

#include <string>

#include "sdl/render/gl/framebuffer.h"
#include "sdl/text/surface_ptr.h"

namespace bus::sdl {

class OffscreenGl {
public:
    OffscreenGl() = default;
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    // Makes the context current with a w x h target bound; false with error() set.
    bool Open(int w, int h);
    // Restores the context that was current before Open.
    void Close();
    bool isOpen() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    Framebuffer& target() { return target_; }
    // Draws with this context into its target again (after another context was used).
    void MakeCurrent();

    // The whole target, rows top first.
    SurfacePtr Read();

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    SDL_Window* previousWindow_ = nullptr;
    SDL_GLContext previousContext_ = nullptr;
    Framebuffer target_;
    bool videoStarted_ = false;
    std::string error_;
};

}  // namespace bus::sdl
