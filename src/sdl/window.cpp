#include "sdl/window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui/ui_rect.h"
#include "sdl/render/gl/gl_context.h"

namespace bus::sdl {

bool SoftwareRendererForced() {
    const char* v = std::getenv("BUS_SIM_SOFTWARE");
    return v && *v && std::strcmp(v, "0") != 0;
}

namespace {

bool Set(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

// SDL_VIDEODRIVER names the driver outright (tests ask for "dummy"); we then take what it gives.
bool DriverRequested() { return Set("SDL_VIDEODRIVER"); }

// When no display works SDL falls back to drivers whose windows nobody sees: the game would
// play on there, invisible and with no way to stop it but a kill.
bool Invisible(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// On Linux a window needs an X server, a Wayland compositor or the console's DRM device. Only
// the ones the environment points at are tried, which also keeps the Wayland probe from
// printing its complaint about XDG_RUNTIME_DIR when there is no display at all.
void OnlyRealDisplays() {
#ifdef __linux__
    if (DriverRequested()) return;
    std::string drivers;
    if (Set("DISPLAY")) drivers += "x11,";
    if (Set("WAYLAND_DISPLAY")) drivers += "wayland,";
    drivers += "kmsdrm";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
#endif
}

std::string NoDisplayReason() {
#ifdef __linux__
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
#endif
    return std::string("no display: ") + SDL_GetError();
}

// Starts SDL's video on a display someone can see; false with the reason otherwise.
bool StartVideo(std::string& error) {
    OnlyRealDisplays();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = DriverRequested() ? std::string("cannot start video: ") + SDL_GetError() : NoDisplayReason();
        return false;
    }
    if (!DriverRequested() && Invisible(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display: only SDL's invisible video driver could start";
        return false;
    }
    return true;
}

}  // namespace

bool Window::Available(std::string* error) {
    const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    std::string why;
    if (!wasUp && !StartVideo(why)) {
        if (error) *error = why;
        return false;
    }
    const bool any = SDL_GetNumVideoDisplays() > 0;
    if (!any && error) *error = "no video display";
    if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return any;
}

void Window::NoSessionBusLaunch() {
#ifdef __linux__
    if (Set("DBUS_SESSION_BUS_ADDRESS")) return;
    // libdbus looks here first, and launches nothing when a bus is there.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
#endif
}

Window::~Window() { Close(); }

bool Window::MakeWindow(const WindowOptions& options, int samples) {
    RequestCoreProfile(samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width > 0 ? options.width : 1280, options.height > 0 ? options.height : 720,
                               flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = MakeCoreContext(window_, error_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    samples_ = samples;
    return true;
}

bool Window::Open(const WindowOptions& options) {
    Close();
    software_ = options.software || SoftwareRendererForced();
    // Mesa reads this when the GL library loads, which is when the first GL window is made.
    if (software_) setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // On X11 the context comes through EGL: SDL's GLX path first makes and throws away a whole
    // context to read the extension list, a third of the window's start on a software
    // rasteriser. An environment that sets the hint itself keeps its choice.
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
    if (!StartVideo(error_)) return false;
    videoStarted_ = true;
    const int samples = std::max(options.samples, 0);
    const auto make = [&] { return MakeWindow(options, samples) || (samples > 0 && MakeWindow(options, 0)); };
    bool made = make();
    if (!made && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        // No EGL here: GLX then.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
        made = StartVideo(error_) && make();
    }
    if (!made) {
        Close();
        return false;
    }
    const char* renderer = rendererName();
    software_ = software_ || std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
                std::strstr(renderer, "swrast");
    // A software rasteriser has no vertical blank to wait for (Xvfb has none either): its swap
    // returns at once, so the pacer sleeps to 60 fps instead.
    vsync_ = options.vsync && !software_ && SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    if (!vsync_) SDL_GL_SetSwapInterval(0);
    // With vsync the display paces the frames; a slightly faster cap then only holds back
    // displays faster than 60 Hz and never makes a 60 Hz one miss its refresh.
    pacer_ = FramePacer(vsync_ ? 64.0 : 60.0);
    RefreshMapping();
    return true;
}

void Window::Close() {
    if (context_) {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    samples_ = 0;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

const char* Window::rendererName() const {
    if (!context_) return "";
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

bool Window::fullScreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::ToggleFullScreen() {
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, fullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    RefreshMapping();
}

void Window::OnWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_RESIZED ||
        event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
        RefreshMapping();
}

void Window::RefreshMapping() {
    if (!window_) return;
    SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
    if (drawableW_ > 0 && drawableH_ > 0) mapping_.SetWindowSize(drawableW_, drawableH_);
}

PixelRect Window::canvasViewport() const {
    const float s = mapping_.scale();
    PixelRect r;
    r.x = static_cast<int>(std::lround(mapping_.offsetX()));
    r.w = static_cast<int>(std::lround(kCanvasWidth * s));
    r.h = static_cast<int>(std::lround(kCanvasHeight * s));
    // The mapping counts its top bar from the top; GL counts rows from the bottom.
    r.y = drawableH_ - static_cast<int>(std::lround(mapping_.offsetY())) - r.h;
    return r;
}

void Window::Clear(SDL_Color c) {
    if (!context_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableW_, drawableH_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const PixelRect v = canvasViewport();
    glViewport(v.x, v.y, v.w, v.h);
}

double Window::Present() {
    if (context_) SDL_GL_SwapWindow(window_);
    return pacer_.Wait();
}

}  // namespace bus::sdl
