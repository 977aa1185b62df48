// The city's traffic in the world: every shown car in its paint, with its headlights, brake
// lights and blinking indicators. Signals, signs, cameras and barriers are props of the object
// layer; cars are drawn here, beneath them and the bus.
#pragma once
#include "sdl/render/world_layer.h"

namespace bus::sdl {

class TrafficLayer : public WorldLayer {
public:
    void Draw(WorldDrawContext& ctx) override;
};

}  // namespace bus::sdl
