// The city's traffic in the world: every shown car in its paint, with its headlights, brake
// lights and blinking indicators, and each toll plaza's boom swinging up and down with its
// animation. Signals, signs and cameras are props of the object layer; these are drawn beneath
// them and the bus.
#pragma once
#include <vector>

#include "sdl/render/world_layer.h"

namespace bus {
class TootPlazaTrigger;
}

namespace bus::sdl {

class TrafficLayer : public WorldLayer {
public:
    void Draw(WorldDrawContext& ctx) override;

    // How far a boom is up, 0 down to 1 up, from its animator's clip and time.
    static float BoomRaised(const TootPlazaTrigger& plaza);

private:
    void DrawCars(WorldDrawContext& ctx);
    void DrawBooms(WorldDrawContext& ctx);
    std::vector<TootPlazaTrigger*> plazas_;  // reused every frame
};

}  // namespace bus::sdl
