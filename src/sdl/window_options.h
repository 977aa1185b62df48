// How the game window is opened.
#pragma once
#include <string>

namespace bus::sdl {

struct WindowOptions {
    std::string title = "City Bus";
    int width = 1280;   // window pixels
    int height = 720;
    bool fullScreen = false;
    bool resizable = true;
    bool software = false;  // force Mesa's software rasteriser (also env BUS_SIM_SOFTWARE=1)
    bool vsync = true;
    int samples = 0;        // MSAA samples asked of the window (4 with the High quality preset)
    bool hidden = false;    // tests: a window nobody sees
};

}  // namespace bus::sdl
