// Draws the top-down world: a camera following the frame's target in the chosen view, and a
// list of world layers drawn in order (the city, the route, the scene's objects, night, rain,
// and whatever the game adds). While the pause screen shows the garage, the garage's bus on
// display is drawn instead (see GarageView).
#pragma once
#include <memory>
#include <vector>

#include "sdl/render/camera_rig.h"
#include "sdl/render/city_layer.h"
#include "sdl/render/collider_layer.h"
#include "sdl/render/lighting_layer.h"
#include "sdl/render/rain_layer.h"
#include "sdl/render/route_layer.h"
#include "sdl/render/world_layer.h"

namespace bus::sdl {

class WorldRenderer {
public:
    explicit WorldRenderer(TextRenderer* text = nullptr, IconPainter* icons = nullptr);

    void SetCity(const CityGeometry& city) { city_->SetGeometry(city); }
    void SetText(TextRenderer* text) { text_ = text; }

    // The built-in layers, in drawing order: city, route, objects, lighting, rain.
    CityLayer& city() { return *city_; }
    ColliderLayer& objects() { return *objects_; }
    LightingLayer& lighting() { return *lighting_; }
    // A game layer, drawn after the scene's objects and the game layers added before it, under
    // the night and the rain, so it is lit like the rest of the world.
    void AddLayer(std::unique_ptr<WorldLayer> layer);
    void AddLayerAt(std::unique_ptr<WorldLayer> layer, std::size_t position);
    std::size_t layerCount() const { return layers_.size(); }

    // dtSeconds: real time since the last frame, for the camera's easing.
    void Draw(const Engine& engine, const FrameView& frame, Painter& painter, float outputScale, float dtSeconds);

    CameraRig& rig() { return rig_; }
    const WorldCamera& camera() const { return rig_.camera(); }
    SDL_Color background{92, 108, 84, 255};

private:
    std::vector<std::unique_ptr<WorldLayer>> layers_;
    CityLayer* city_;
    ColliderLayer* objects_;
    LightingLayer* lighting_;
    std::size_t gameLayers_ = 0;  // added by the game, placed after the objects
    CameraRig rig_;
    TextRenderer* text_;
};

}  // namespace bus::sdl
