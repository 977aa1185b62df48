// The world layer of the static city: open areas, roads with pavements and markings, buildings.
#pragma once
#include <vector>

#include "sdl/render/city_geometry.h"
#include "sdl/render/world_layer.h"
#include "sdl/render/world_mesh.h"

namespace bus::sdl {

// The geometry is baked into polygons once, when it is set; a frame then only culls and
// transforms them. A city part whose object is hidden (a road patch that was replaced) is
// skipped; its object is looked up by name once a frame.
class CityLayer : public WorldLayer {
public:
    void SetGeometry(const CityGeometry& city);
    const CityGeometry& geometry() const { return city_; }
    const WorldMesh& mesh() const { return mesh_; }
    // Which parts are shown now, by index; refreshed by Draw, usable by other layers after it.
    const std::vector<char>& partShown() const { return shown_; }
    void RefreshParts(const Engine& engine);

    void Draw(WorldDrawContext& ctx) override;

private:
    CityGeometry city_;
    WorldMesh mesh_;
    std::vector<char> shown_;
};

}  // namespace bus::sdl
