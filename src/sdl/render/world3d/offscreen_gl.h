// A GL 3.3 core context of its own with an offscreen colour and depth target, for the render
// bench and the renderer's tests: a hidden window holds the context, nothing is shown.
#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace bus::sdl {

class OffscreenGl {
public:
    ~OffscreenGl() { Close(); }
    // False with error() when there is no display or no GL 3.3 core context.
    bool Open(int width, int height);
    // A new size for the target (the context stays); false when the target cannot be made.
    bool Resize(int width, int height);
    // Makes this context current again (after another one was used).
    void MakeCurrent() const;
    void Close();
    const std::string& error() const { return error_; }

    GLuint framebuffer() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA rows, top row first. Waits for the frame to finish.
    void ReadPixels(std::vector<std::uint8_t>& rgba) const;

private:
    bool MakeTarget(int width, int height);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool sdlStarted_ = false;
    std::string error_;
};

}  // namespace bus::sdl
