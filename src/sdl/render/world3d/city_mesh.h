// The static city in 3D, generated once per level from the same plain shapes the map uses:
// ground, open areas, roads with lane markings, junctions and crossings, pavements and kerbs,
// buildings extruded from their footprints with roofs and window facades, and where the trees of
// the parks stand (drawn instanced).
#pragma once
#include <cstdint>
#include <vector>

#include "sdl/render/city_geometry.h"
#include "sdl/render/world3d/mesh_data.h"

namespace bus::sdl {

// What a chunk's triangles ask of the lit shader: walls with windows, such walls turned away
// from the sun (no shadow to look up: the sun never reaches them), or neither.
enum class ChunkLook : std::uint8_t { Facade, FacadeInShade, Plain };

// A run of the city mesh's indices: one city part (-1: always drawn) in one square cell of the
// ground, so the renderer can skip hidden parts and cells past the draw distance.
struct CityChunk {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int part = -1;                    // index into CityGeometry::parts, or -1
    glm::vec3 boundsMin{0}, boundsMax{0};
    ChunkLook look = ChunkLook::Plain;
};

struct TreeInstance {
    glm::vec3 position{0};  // on the ground
    float scale = 1;        // 1: a tree of about 7 m
    float yawDegrees = 0;
    int part = -1;          // the city part it belongs to, as for chunks
};

struct CityMesh {
    MeshData mesh;                  // indices grouped by chunk
    std::vector<CityChunk> chunks;
    std::vector<TreeInstance> trees;
    glm::vec3 boundsMin{0}, boundsMax{0};  // the whole city, ground included
};

constexpr float kCityCellMetres = 160;

void BuildCityMesh(const CityGeometry& city, CityMesh& out);

}  // namespace bus::sdl
