// Saves what has been drawn into the window's back buffer so far as a PNG file.
#pragma once
#include <string>

namespace bus::sdl {

class Window;

class Screenshot {
public:
    // Reads the letterboxed canvas, without the bars, from the back buffer (call after drawing,
    // before presenting: a presented back buffer may already be gone). False with `error` set
    // when reading or writing fails.
    static bool Save(const Window& window, const std::string& path, std::string* error = nullptr);
};

}  // namespace bus::sdl
