// The pieces BuildCityMesh is made of: where each layer sits in height, a grid of road segments
// for quick "is this on a road" questions, the sorting of triangles into chunks, and the roads
// and the buildings.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "sdl/render/city_geometry.h"
#include "sdl/render/world3d/city_mesh.h"
#include "sdl/render/world3d/shapes.h"

namespace bus::sdl::citymesh {

// Heights of the flat layers, metres: each a little above the one below so none of them fight
// in the depth buffer, and the pavement a kerb's height above the road.
constexpr float kAreaY = 0.02f;
constexpr float kRoadY = 0.05f;       // plus a few millimetres by road, so crossing roads never tie
constexpr float kMarkingY = 0.072f;
constexpr float kPavementY = 0.2f;

float RoadY(int road);
std::uint32_t HashOf(float x, float z);

// Sends the triangles written after each At() to the chunk of that part and cell, then lays
// the index runs out chunk by chunk.
class ChunkSorter {
public:
    explicit ChunkSorter(MeshWriter& w) : writer_(w) {}
    void At(int part, float x, float z);
    void Finish(CityMesh& out);

private:
    MeshWriter& writer_;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> buckets_;
};

struct RoadSeg {
    GroundPoint a, b;
    float halfWidth;
    int road, seg;
};

// Road segments filed by square cells, for questions about points near the roads.
class RoadGrid {
public:
    // `reach`: how far past a road's asphalt the questions below may look.
    RoadGrid(const CityGeometry& city, float reach);
    // Whether p is within `margin` of the asphalt of any segment other than the one named
    // (seg -1: any of that road's segments are skipped; road -1: none is).
    bool OnRoad(GroundPoint p, float margin, int skipRoad = -1, int skipSeg = -1) const;

private:
    const std::vector<int>* CellAt(GroundPoint p) const;

    std::vector<RoadSeg> segs_;
    std::vector<std::vector<int>> cells_;
    float x0_ = 0, z0_ = 0, cell_ = 24;
    int nx_ = 0, nz_ = 0;
};

void AddRoads(const CityGeometry& city, const RoadGrid& grid, MeshWriter& w, ChunkSorter& chunks);
void AddBuildings(const CityGeometry& city, MeshWriter& w, ChunkSorter& chunks);

}  // namespace bus::sdl::citymesh
