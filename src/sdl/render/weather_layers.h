// World layers of the sky and the weather: the warm light of dawn and dusk, fog as a veil in the
// sky's light, a storm's lightning, and the wiper blade sweeping
// the windscreen while its animator runs (the rain drops it clears are the bus's overlay).
#pragma once
#include "sdl/render/world_layer.h"

namespace bus::sdl {

// Dawn and dusk: the low sun's warm light over the world, under the night's light map.
class DuskLayer : public WorldLayer {
public:
    void Draw(WorldDrawContext& ctx) override;
};

// A storm's lightning: now and then a short white flash over everything, placed by a hash of
// game time so it stands still in a pause and costs no state.
class LightningLayer : public WorldLayer {
public:
    void Draw(WorldDrawContext& ctx) override;
};

class FogLayer : public WorldLayer {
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
