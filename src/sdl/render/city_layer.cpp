/*
 * Keeps a copy of the city, the mesh baked from it and one shown flag per part, which Draw
 * refreshes from the engine before the mesh uses them.
 */
#include "sdl/render/city_layer.h"

#include "platform/core/engine.h"
#include "sdl/render/city_mesh_builder.h"

namespace bus::sdl {

void CityLayer::SetGeometry(const CityGeometry& city) {
    city_ = city;
    CityMeshBuilder::Build(city_, mesh_);
    // Parts count as shown until the first refresh.
    shown_.assign(city_.parts.size(), 1);
}

void CityLayer::RefreshParts(const Engine& engine) {
    for (std::size_t i = 0; i < city_.parts.size() && i < shown_.size(); ++i) {
        const std::string& name = city_.parts[i].objectName;
        shown_[i] = name.empty() || engine.Find(name) != nullptr;
    }
}

void CityLayer::Draw(WorldDrawContext& ctx) {
    RefreshParts(ctx.engine);
    mesh_.Draw(ctx.painter, ctx.camera, &shown_);
}

}  // namespace bus::sdl
