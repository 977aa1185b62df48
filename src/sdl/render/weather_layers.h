// Screen layers of the weather, drawn over the 3D world: a storm's lightning, and the wiper
// blade sweeping the windscreen while its animator runs (the rain drops it clears are the bus's
// overlay; dusk and fog are the 3D world's own light).
#pragma once
#include "sdl/render/world_layer.h"

namespace bus::sdl {

// A storm's lightning: now and then a short white flash over everything, placed by a hash of
// game time so it stands still in a pause and costs no state.
class LightningLayer : public WorldLayer {
public:
    void Draw(WorldDrawContext& ctx) override;
};

// The blade pivots at the bottom of the screen and swings through one sweep per animator cycle,
// so it stands still in a pause and rests where the animator stopped.
class WiperLayer : public WorldLayer {
public:
    void Draw(WorldDrawContext& ctx) override;
};

}  // namespace bus::sdl
