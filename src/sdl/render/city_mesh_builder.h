// Bakes the city's plain shapes into flat ground polygons for the minimap: the roads in one
// colour over the building blocks in another.
#pragma once
#include "sdl/render/city_geometry.h"
#include "sdl/render/world_mesh.h"

namespace bus::sdl {

class CityMeshBuilder {
public:
    static void BuildMap(const CityGeometry& city, WorldMesh& out, SDL_Color road, SDL_Color block);
};

}  // namespace bus::sdl
