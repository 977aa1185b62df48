// The world layer of night: the world darkened towards a night blue, with the shown spot lights
// (headlights, street lamps) cut out of the dark as cones and pools.
#pragma once
#include <SDL2/SDL_pixels.h>

#include <vector>

#include "sdl/render/gl/framebuffer.h"
#include "sdl/render/world_layer.h"

namespace bus {
class Light;
class VehicleController;
}  // namespace bus

namespace bus::sdl {

// How: a canvas-sized light map is cleared to the ambient colour, every light is added onto it
// (additive blending), and the map is laid over the world with modulate blending, so lit ground
// keeps its colour and the rest goes dark. Where the driver refuses the offscreen target, a
// plain dark veil with the lights added on top stands in. A light pointing steeply down (a street lamp)
// makes a round pool; any other makes a cone along its heading. A vehicle with its beams on but
// no Light objects of its own gets its cones from the beam flags.
class LightingLayer : public WorldLayer {
public:
    ~LightingLayer() override;
    void Draw(WorldDrawContext& ctx) override;
    void Release();  // while the GL context is still current

    static SDL_Color Ambient(float night);  // the colour unlit ground is multiplied by

private:
    void AddLights(WorldDrawContext& ctx, float strength);
    bool EnsureMap();

    Framebuffer map_;
    bool mapFailed_ = false;
    std::vector<Light*> lights_;
    std::vector<VehicleController*> vehicles_;
};

}  // namespace bus::sdl
