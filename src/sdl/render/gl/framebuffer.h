// An offscreen target: a colour texture, optionally with a depth-and-stencil buffer and MSAA.
// Bind() draws into it with the viewport covering it; Unbind() resolves the samples into the
// texture and returns to the framebuffer and viewport that were bound.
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

    // Makes (or remakes at a new size) the target on the current context; nothing happens when
    // nothing changed. `samples` > 0 asks for MSAA, which is dropped (samples() 0) where the driver
    // refuses it. False with error() set when the driver refuses the target itself.
    bool Resize(int w, int h, bool withDepth = false, int samples = 0);
    void Release();  // the context must still be current

    void Bind();
    void Unbind();

    bool ready() const { return fbo_ != 0; }
    const GlTexture& colour() const { return colour_; }  // bottom-up rows, as GL keeps them
    int width() const { return colour_.w; }
    int height() const { return colour_.h; }
    int samples() const { return samples_; }
    const std::string& error() const { return error_; }

private:
    bool MakeMultisampled(int w, int h, int samples);

    GLuint fbo_ = 0;
    GLuint depth_ = 0;
    GLuint msFbo_ = 0, msColour_ = 0, msDepth_ = 0;  // the multisampled target, resolved into fbo_
    GlTexture colour_;
    bool withDepth_ = false;
    int samples_ = 0, samplesAsked_ = 0;
    GLint previousFbo_ = 0;
    GLint previousViewport_[4] = {0, 0, 0, 0};
    bool bound_ = false;
    std::string error_;
};

}  // namespace bus::sdl
