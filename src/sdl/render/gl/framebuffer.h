// An offscreen target: a colour texture, optionally with a depth buffer. Bind() draws into it
// with the viewport covering it; Unbind() returns to the framebuffer and viewport that were bound.
#pragma once
#include <epoxy/gl.h>

#include <string>

#include "sdl/render/gl/gl_texture.h"

namespace bus::sdl {

class Framebuffer {
public:
    Framebuffer() = default;
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Makes (or remakes at a new size) the target on the current context; nothing happens when the
    // size is unchanged. False with error() set when the driver refuses it.
    bool Resize(int w, int h, bool withDepth = false);
    void Release();  // the context must still be current

    void Bind();
    void Unbind();

    bool ready() const { return fbo_ != 0; }
    const GlTexture& colour() const { return colour_; }  // bottom-up rows, as GL keeps them
    int width() const { return colour_.w; }
    int height() const { return colour_.h; }
    const std::string& error() const { return error_; }

private:
    GLuint fbo_ = 0;
    GLuint depth_ = 0;
    GlTexture colour_;
    bool withDepth_ = false;
    GLint previousFbo_ = 0;
    GLint previousViewport_[4] = {0, 0, 0, 0};
    bool bound_ = false;
    std::string error_;
};

}  // namespace bus::sdl
