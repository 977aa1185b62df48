// The game window: SDL video start, a resizable window with an OpenGL 3.3 core context, the
// 1280x720 canvas letterboxed into it, the full-screen toggle and 60 fps pacing.
#pragma once
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_video.h>

#include <string>

#include "sdl/canvas_mapping.h"
#include "sdl/frame_pacer.h"
#include "sdl/window_options.h"

namespace bus::sdl {

// A rectangle of the window's framebuffer in GL's terms: pixels, y from the bottom.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether a display can be opened at all; when not, `error` gets SDL's reason. Leaves the
    // video subsystem as it found it, so the headless run stays free of SDL.
    static bool Available(std::string* error = nullptr);

    // Where no session bus can be found, libdbus would fork the game to launch one while SDL's
    // video looks for an input method: a child forked while other threads allocate can hang for
    // good, and a game has no use for a bus of its own. This says there is none; call it before
    // any thread starts (it sets an environment variable).
    static void NoSessionBusLaunch();

    // False with error() set when the window or its GL context cannot be made. MSAA that the
    // driver refuses is dropped, not fatal.
    bool Open(const WindowOptions& options);
    void Close();
    bool isOpen() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Window* window() const { return window_; }
    SDL_GLContext context() const { return context_; }
    bool software() const { return software_; }  // a software rasteriser draws the frames
    bool vsync() const { return vsync_; }
    int samples() const { return samples_; }     // MSAA samples the context got
    const CanvasMapping& mapping() const { return mapping_; }
    const char* rendererName() const;            // the GL renderer string

    // The framebuffer's size in pixels (larger than the window's on a high-dpi display), and
    // the letterboxed canvas inside it: the 3D pass and the 2D layer set glViewport to it.
    int drawableWidth() const { return drawableW_; }
    int drawableHeight() const { return drawableH_; }
    PixelRect canvasViewport() const;

    bool fullScreen() const;
    void ToggleFullScreen();
    // Window size or display changes: call with every window event (the mapping follows them).
    void OnWindowEvent(const SDL_WindowEvent& event);
    void RefreshMapping();

    // Clears the whole window, bars included, to this colour, and sets the viewport to the canvas.
    void Clear(SDL_Color colour);
    // Shows the frame and waits for the next frame's start; returns the real seconds since the
    // previous Present (the engine's frame delta).
    double Present();

private:
    bool MakeWindow(const WindowOptions& options, int samples);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    CanvasMapping mapping_;
    FramePacer pacer_;
    std::string error_;
    int drawableW_ = 0, drawableH_ = 0;
    int samples_ = 0;
    bool software_ = false;
    bool vsync_ = false;
    bool videoStarted_ = false;
};

// The env switch that forces Mesa's software rasteriser: BUS_SIM_SOFTWARE set to anything but
// "" or "0" (for a GPU driver that draws wrongly).
bool SoftwareRendererForced();

}  // namespace bus::sdl
