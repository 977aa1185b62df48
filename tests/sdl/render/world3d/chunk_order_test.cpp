#include "sdl/render/world3d/chunk_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include <glm/geometric.hpp>

#include "sdl/render/world3d/shadow_map.h"

namespace bus::sdl {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

// Each triangle of the mesh with the part of the chunk holding it.
std::map<Triangle, int> TrianglesByPart(const CityMesh& city) {
    std::map<Triangle, int> out;
    for (const CityChunk& c : city.chunks)
        for (std::uint32_t i = c.firstIndex; i + 2 < c.firstIndex + c.indexCount; i += 3)
            out[{city.mesh.indices[i], city.mesh.indices[i + 1], city.mesh.indices[i + 2]}] = c.part;
    return out;
}

bool IsFacade(const MeshVertex& v) { return v.material == static_cast<std::uint8_t>(Material::Facade); }

// A road, a building beside it (four walls: two turned to the sun, two from it) and a second
// building in a part of its own.
TEST(ChunkLooks, EachTriangleLandsInTheChunkOfItsLookAndPartAndWallsComeFirst) {
    CityGeometry shapes;
    shapes.pavementWidth = 3;
    shapes.roads.push_back({10, 2, {{0, -100}, {0, 100}}});
    CityPart a;
    a.buildings.push_back({{30, 30, 0, 10, 10}, 20});
    CityPart b;
    b.objectName = "Second";
    b.buildings.push_back({{-30, -30, 30, 10, 10}, 8});
    shapes.parts = {a, b};
    CityMesh city;
    BuildCityMesh(shapes, city);
    const std::map<Triangle, int> before = TrianglesByPart(city);

    SplitChunksByLook(city);
    OrderChunksByPlace(city);

    EXPECT_EQ(TrianglesByPart(city), before);  // nothing lost, doubled or moved to another part
    EXPECT_EQ(city.mesh.indices.size(), before.size() * 3);
    int seen[3] = {0, 0, 0};
    for (std::size_t k = 0; k < city.chunks.size(); ++k) {
        const CityChunk& c = city.chunks[k];
        ++seen[static_cast<int>(c.look)];
        // Walls before the rest, turned to the sun before turned from it; the ground closes.
        if (k > 0 && k + 1 < city.chunks.size()) {
            EXPECT_GE(c.look, city.chunks[k - 1].look);
        }
        for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
            const MeshVertex& v = city.mesh.vertices[city.mesh.indices[i]];
            ASSERT_EQ(IsFacade(v), c.look != ChunkLook::Plain) << "chunk " << k;
            if (c.look == ChunkLook::Plain) continue;
            float mostSun = -1;
            for (float dusk : {0.0f, 0.5f, 1.0f}) mostSun = std::max(mostSun, glm::dot(v.normal, ShadowMap::SunDirection(dusk)));
            if (c.look == ChunkLook::FacadeInShade) {
                EXPECT_LE(mostSun, 1e-4f);
            } else {
                EXPECT_GT(mostSun, 0.0f);
            }
        }
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_EQ(city.chunks.back().look, ChunkLook::Plain);
}

}  // namespace
}  // namespace bus::sdl
