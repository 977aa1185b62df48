#include "sdl/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui/ui_rect.h"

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

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& options) {
    Close();
    if (!StartVideo(error_)) return false;
    videoStarted_ = true;
    // Canvas textures (labels, sprites) are drawn scaled: smooth them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width > 0 ? options.width : 1280, options.height > 0 ? options.height : 720,
                               flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    software_ = options.software || SoftwareRendererForced();
    if (!software_) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    }
    if (!renderer_) {
        software_ = true;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        error_ = std::string("cannot make a renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (std::strcmp(info.name, "software") == 0) software_ = true;
    // With vsync the display paces the frames; a slightly faster cap then only holds back
    // displays faster than 60 Hz and never makes a 60 Hz one miss its refresh.
    pacer_ = FramePacer(vsync_ ? 64.0 : 60.0);
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    RefreshMapping();
    return true;
}

void Window::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

const char* Window::rendererName() const {
    static SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
    return info.name;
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
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) mapping_.SetWindowSize(w, h);
}

void Window::Clear(SDL_Color c) {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

double Window::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
    return pacer_.Wait();
}

}  // namespace bus::sdl
