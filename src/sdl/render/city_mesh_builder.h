// Bakes the city's plain shapes into ground polygons in drawing order: open areas and trees,
// pavements, asphalt, lane markings and crossings, building shadows and roofs.
#pragma once
#include "sdl/render/city_geometry.h"
#include "sdl/render/world_mesh.h"

namespace bus::sdl {

class CityMeshBuilder {
public:
    static void Build(const CityGeometry& city, WorldMesh& out);
    // Roads only, flat and in the given colour, plus building blocks in another: the minimap.
    static void BuildMap(const CityGeometry& city, WorldMesh& out, SDL_Color road, SDL_Color block);

private:
    static void AddAreas(const CityGeometry& city, WorldMesh& out);
    static void AddRoadBodies(const CityGeometry& city, WorldMesh& out, float extra, SDL_Color colour);
    static void AddMarkings(const CityGeometry& city, WorldMesh& out);
    static void AddBuildings(const CityGeometry& city, WorldMesh& out);
};

}  // namespace bus::sdl
