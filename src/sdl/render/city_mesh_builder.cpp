#include "sdl/render/city_mesh_builder.h"

namespace bus::sdl {

void CityMeshBuilder::BuildMap(const CityGeometry& city, WorldMesh& out, SDL_Color road, SDL_Color block) {
    out.Clear();
    for (std::size_t p = 0; p < city.parts.size(); ++p)
        for (const CityBuilding& b : city.parts[p].buildings) out.AddBox(b.footprint, block, static_cast<int>(p));
    for (const CityRoad& r : city.roads) {
        for (std::size_t i = 0; i + 1 < r.points.size(); ++i) out.AddStrip(r.points[i], r.points[i + 1], r.width, road);
        // Round joins and ends, so bends and dead ends have no notches.
        for (const GroundPoint& pt : r.points) out.AddDisc(pt, r.width / 2, road, -1, 20);
    }
}

}  // namespace bus::sdl
