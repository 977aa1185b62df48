// The world layer of rain: a grey veil and falling streaks, heavier as the rain amount grows.
#pragma once
#include "sdl/render/world_layer.h"

namespace bus::sdl {

// Streaks are placed by a hash of their number and fall with game time, so they stand still in
// a pause and cost no state.
class RainLayer : public WorldLayer {
public:
    static constexpr int kMaxStreaks = 420;
    void Draw(WorldDrawContext& ctx) override;
};

}  // namespace bus::sdl
