// Saves what the renderer has drawn so far as a PNG file.
#pragma once
#include <SDL2/SDL_render.h>

#include <string>

namespace bus::sdl {

class Screenshot {
public:
    // Reads the renderer's current target (call after drawing, before presenting: a presented
    // back buffer may already be gone). False with `error` set when reading or writing fails.
    static bool Save(SDL_Renderer* renderer, const std::string& path, std::string* error = nullptr);
};

}  // namespace bus::sdl
