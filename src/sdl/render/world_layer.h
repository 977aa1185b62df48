// One layer of the top-down world: anything that draws itself given the camera. The world
// renderer draws its layers in the order they were added, so the game can add its own.
#pragma once
#include "sdl/frame_view.h"
#include "sdl/render/painter.h"
#include "sdl/render/world_camera.h"
#include "sdl/text/text_renderer.h"

namespace bus {
class Engine;
}

namespace bus::sdl {

struct WorldDrawContext {
    Painter& painter;
    const WorldCamera& camera;
    const Engine& engine;
    const FrameView& frame;
    TextRenderer* text = nullptr;  // for world labels; may be null
    float outputScale = 1;         // window pixels per canvas pixel
    double time = 0;               // game seconds, for blinking and animation (stands still in pause)
};

class WorldLayer {
public:
    virtual ~WorldLayer() = default;
    virtual void Draw(WorldDrawContext& ctx) = 0;
    bool enabled = true;
};

}  // namespace bus::sdl
