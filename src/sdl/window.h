// The game window: SDL video start, a resizable window, its renderer with the 1280x720 canvas
// letterboxed into it, the full-screen toggle and 60 fps pacing.
#pragma once
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include <string>

#include "sdl/canvas_mapping.h"
#include "sdl/frame_pacer.h"
#include "sdl/window_options.h"

namespace bus::sdl {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether a display can be opened at all; when not, `error` gets SDL's reason. Leaves the
    // video subsystem as it found it, so the headless run stays free of SDL.
    static bool Available(std::string* error = nullptr);

    // False with error() set when the window or any renderer cannot be made.
    bool Open(const WindowOptions& options);
    void Close();
    bool isOpen() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }
    bool vsync() const { return vsync_; }
    const CanvasMapping& mapping() const { return mapping_; }
    const char* rendererName() const;

    bool fullScreen() const;
    void ToggleFullScreen();
    // Window size or display changes: call with every window event (the mapping follows them).
    void OnWindowEvent(const SDL_WindowEvent& event);
    void RefreshMapping();

    // Clears the whole window, bars included, to this colour.
    void Clear(SDL_Color colour);
    // Shows the frame and waits for the next frame's start; returns the real seconds since the
    // previous Present (the engine's frame delta).
    double Present();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    CanvasMapping mapping_;
    FramePacer pacer_;
    std::string error_;
    bool software_ = false;
    bool vsync_ = false;
    bool videoStarted_ = false;
};

// The env switch that forces the software renderer: BUS_SIM_SOFTWARE set to anything but "" or "0".
bool SoftwareRendererForced();

}  // namespace bus::sdl
