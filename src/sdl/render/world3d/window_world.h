// The 3D world for a window whose 2D drawing has a renderer of its own: the world is drawn in
// a GL context of its own (OffscreenGl), read back and shown as the bottom picture of the
// window's frame, under the minimap and the user interface. Storage is kept from frame to frame.
#pragma once
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdl/render/world3d/offscreen_gl.h"
#include "sdl/render/world3d/world3d_renderer.h"

namespace bus::sdl {

class WindowWorld {
public:
    ~WindowWorld() { Release(); }

    void SetCity(const CityGeometry& city);
    // Draws the world `widthPx` by `heightPx` and copies it over the whole canvas of `renderer`.
    // False when there is no 3D (no GL 3.3 context, a shader fault: error() says which), and the
    // caller draws something else.
    bool Draw(const Engine& engine, const FrameView& frame, SDL_Renderer* renderer, int widthPx, int heightPx,
              float dt);
    // Before the renderer that made the picture's texture goes.
    void Release();

    const std::string& error() const { return error_; }
    World3DRenderer& renderer() { return world_; }
    const std::vector<char>& partShown() const { return world_.partShown(); }

private:
    bool Start();

    OffscreenGl gl_;
    World3DRenderer world_;
    SDL_Texture* picture_ = nullptr;
    SDL_Renderer* pictureOwner_ = nullptr;
    int pictureW_ = 0, pictureH_ = 0;
    std::vector<std::uint8_t> pixels_;
    bool failed_ = false;
    std::string error_;
};

}  // namespace bus::sdl
