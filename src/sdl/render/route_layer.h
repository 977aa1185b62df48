// The world layer of the route: every shown line renderer (the route line) and a pulsing mark on
// the next stop.
#pragma once
#include <vector>

#include "sdl/render/world_layer.h"

namespace bus {
class LineRenderer;
}

namespace bus::sdl {

class RouteLayer : public WorldLayer {
public:
    void Draw(WorldDrawContext& ctx) override;

private:
    std::vector<LineRenderer*> lines_;
};

}  // namespace bus::sdl
