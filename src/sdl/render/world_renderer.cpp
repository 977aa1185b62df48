/*
 * Owns the stack of world layers and draws one frame of it through a shared context. The
 * constructor builds the standard stack, and more layers can be inserted by position later. Each
 * frame shows either the garage or the world: for the world the camera is moved first, the
 * background is filled, and then the enabled layers paint over one another in list order.
 */
#include "sdl/render/world_renderer.h"

#include "platform/core/engine.h"
#include "sdl/render/garage_view.h"
#include "sdl/render/weather_layers.h"
#include "sdl/render/traffic_layer.h"

namespace bus::sdl {

WorldRenderer::WorldRenderer(TextRenderer* text, IconPainter* icons) : text_(text) {
    auto city = std::make_unique<CityLayer>();
    auto objects = std::make_unique<ColliderLayer>(icons);
    auto lighting = std::make_unique<LightingLayer>();
    // These plain pointers are taken before the moves below empty the unique_ptrs. They stay valid
    // because layers_ owns the objects, and growing or reordering the vector moves only the
    // owners.
    city_ = city.get();
    objects_ = objects.get();
    lighting_ = lighting.get();
    layers_.push_back(std::move(city));
    layers_.push_back(std::make_unique<RouteLayer>());
    layers_.push_back(std::make_unique<TrafficLayer>());
    layers_.push_back(std::move(objects));
    layers_.push_back(std::move(lighting));
    layers_.push_back(std::make_unique<RainLayer>());
    AddLayerAt(std::make_unique<FogLayer>(), 3);  // under the night's light map, over the objects
    AddLayerAt(std::make_unique<DuskLayer>(), 3);
    layers_.push_back(std::make_unique<LightningLayer>());
    layers_.push_back(std::make_unique<WiperLayer>());
}

void WorldRenderer::AddLayer(std::unique_ptr<WorldLayer> layer) {
    AddLayerAt(std::move(layer), 4 + gameLayers_);
    ++gameLayers_;
}

// A null layer is ignored. A position past the end is cut to the end, so 100 with ten layers
// appends.
void WorldRenderer::AddLayerAt(std::unique_ptr<WorldLayer> layer, std::size_t position) {
    if (!layer) return;
    position = std::min(position, layers_.size());
    layers_.insert(layers_.begin() + static_cast<std::ptrdiff_t>(position), std::move(layer));
}

void WorldRenderer::Draw(const Engine& engine, const FrameView& frame, Painter& painter, float outputScale,
                         float dt) {
    // The pause screen is the garage: its bus on show takes the place of the road.
    if (const GarageBus garage = GarageView::Shown(engine); garage.display) {
        // Runs on real time, since game time stands still in pause. The early return also leaves
        // the camera rig where it was.
        GarageView::Draw(painter, garage, engine.time().realTime);
        painter.Flush();
        return;
    }
    const UiRect viewport = UiRect::FullCanvas();
    // An open door overrides whichever view the frame asks for.
    const WorldView view = frame.doorOpen ? WorldView::Door : frame.view;
    rig_.Update(frame.cameraTarget, view, dt, viewport);
    painter.Rect(viewport.x, viewport.y, viewport.w, viewport.h, background);
    WorldDrawContext ctx{painter, rig_.camera(), engine, frame, text_, outputScale, engine.time().gameTime};
    for (auto& layer : layers_)
        if (layer->enabled) layer->Draw(ctx);
    painter.Flush();
}

}  // namespace bus::sdl
