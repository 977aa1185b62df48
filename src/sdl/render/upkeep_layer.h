// The world layer of the bus's upkeep: the wash bay while the bus stands in it, and while the
// water runs, jets sweeping over the bus and foam on the ground. Free stations are scene objects
// the object layer draws.
#pragma once
#include <vector>

#include "sdl/render/world_layer.h"

namespace bus {
class WashPoint;
}

namespace bus::sdl {

class UpkeepLayer : public WorldLayer {
public:
    static constexpr int kDrops = 90;  // droplets per jet side
    void Draw(WorldDrawContext& ctx) override;

private:
    std::vector<WashPoint*> washes_;  // refilled each frame; keeps its capacity
};

}  // namespace bus::sdl
