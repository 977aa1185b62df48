/*
 * Keeps an offscreen draw target in one or two framebuffer objects: fbo_ carries the texture that
 * gets read, and msFbo_, when multisampling was granted, takes the drawing instead. Resize builds
 * them, Bind picks the one to draw into and saves the caller's framebuffer and viewport, and
 * Unbind copies the samples across before putting those back. With multisampling, the texture
 * therefore shows the new drawing only after Unbind.
 */
#include "sdl/render/gl/framebuffer.h"

#include <SDL2/SDL_video.h>

#include <algorithm>

namespace bus::sdl {

Framebuffer::~Framebuffer() { Release(); }

void Framebuffer::Release() {
    // Without a current context the objects went with their context already.
    if (SDL_GL_GetCurrentContext()) {
        // Unbinding comes before the deletes because it may still resolve msFbo_ into fbo_, and it
        // puts the caller's framebuffer back.
        if (bound_) Unbind();
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (depth_) glDeleteRenderbuffers(1, &depth_);
        if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
        if (msColour_) glDeleteRenderbuffers(1, &msColour_);
        if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
    }
    msFbo_ = msColour_ = msDepth_ = 0;
    samples_ = 0;
    bound_ = false;
    DestroyTexture(colour_);
    fbo_ = depth_ = 0;
}

bool Framebuffer::MakeMultisampled(int w, int h, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // A request for 8 samples where GL_MAX_SAMPLES is 4 goes on with 4; a result of 1 or less
    // returns before any object is made.
    samples = std::min(samples, static_cast<int>(most));
    if (samples <= 1) return false;
    glGenFramebuffers(1, &msFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    glGenRenderbuffers(1, &msColour_);
    glBindRenderbuffer(GL_RENDERBUFFER, msColour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColour_);
    // Reads the member, so Resize has to set withDepth_ before calling here.
    if (withDepth_) {
        glGenRenderbuffers(1, &msDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &msFbo_);
        glDeleteRenderbuffers(1, &msColour_);
        if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
        // Zeroed names make Bind fall back to fbo_ and keep Release from deleting them again.
        msFbo_ = msColour_ = msDepth_ = 0;
        return false;
    }
    samples_ = samples;
    return true;
}

bool Framebuffer::Resize(int w, int h, bool withDepth, int samples) {
    // Compares the samples asked for, not those granted: if 8 were asked and 4 granted, comparing
    // with samples_ would rebuild the target on every call.
    if (fbo_ && w == colour_.w && h == colour_.h && withDepth == withDepth_ && samples == samplesAsked_) return true;
    Release();
    samplesAsked_ = samples;
    if (w <= 0 || h <= 0) {
        error_ = "a framebuffer needs a size";
        return false;
    }
    // Read after Release, which may have unbound this target, so the binding restored below is
    // never one of the deleted framebuffers.
    GLint before = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);
    colour_ = MakeTexture(w, h, nullptr);
    colour_.bottomUp = true;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_.id, 0);
    withDepth_ = withDepth;
    const bool multisampled = samples > 0 && MakeMultisampled(w, h, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // Depth belongs where the drawing lands. With multisampling that is msFbo_, and fbo_ only
    // receives resolved colour.
    if (withDepth && !multisampled) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(before));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error_ = "the framebuffer is incomplete (status " + std::to_string(status) + ")";
        Release();
        return false;
    }
    return true;
}

void Framebuffer::Bind() {
    if (!fbo_ || bound_) return;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo_);
    glGetIntegerv(GL_VIEWPORT, previousViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_ ? msFbo_ : fbo_);
    glViewport(0, 0, colour_.w, colour_.h);
    bound_ = true;
}

void Framebuffer::Unbind() {
    if (!bound_) return;
    if (msFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        // Only colour is resolved; source and destination rectangles match because a multisample
        // resolve cannot scale.
        glBlitFramebuffer(0, 0, colour_.w, colour_.h, 0, 0, colour_.w, colour_.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo_));
    glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
    bound_ = false;
}

}  // namespace bus::sdl
