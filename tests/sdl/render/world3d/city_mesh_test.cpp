/*
 * Builds city meshes and checks their triangles, chunks, materials and trees against numbers
 * worked out by hand from the geometry given. The fixture's tests share one crossroads mesh, built
 * once before the first of them runs, so they may read it but not change it. Two further tests
 * build meshes of their own: one from empty and degenerate cities, one from each level of the
 * loaded content, where the build is also timed.
 */
#include "sdl/render/world3d/city_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/city_from_level.h"
#include "content/content_loader.h"
#include "sdl/render/world3d/mesh_checks.h"

namespace bus::sdl {
namespace {

using test::Covers;
using test::MeshIsSound;

// Two roads crossing at the origin; part 0 holds a park beside road A and a building, part 1
// another building across the road.
CityGeometry Crossroads() {
    CityGeometry city;
    // A road 10 m wide reaches 5 m from its centre line and the pavement adds 3, so ground up to 8
    // m from either axis is taken. The buildings span 25 to 35 m, clear of it. The park spans x
    // -40 to 0 and z -60 to -20, so it overlaps road A on purpose: trees have to be kept off that
    // strip.
    city.pavementWidth = 3;
    city.roads.push_back({10, 2, {{0, -100}, {0, 100}}});
    city.roads.push_back({10, 2, {{-100, 0}, {100, 0}}});
    CityPart a;
    a.buildings.push_back({{30, 30, 0, 10, 10}, 20});
    a.areas.push_back({{-20, -40, 0, 40, 40}, GroundKind::Park});
    CityPart b;
    b.objectName = "Second";
    b.buildings.push_back({{30, -30, 30, 10, 10}, 8});
    city.parts = {a, b};
    return city;
}

class CityMeshTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BuildCityMesh(Crossroads(), mesh_); }
    static CityMesh mesh_;
};
CityMesh CityMeshTest::mesh_;

TEST_F(CityMeshTest, IsSoundAndChunksCoverEveryIndexOnce) {
    ASSERT_TRUE(MeshIsSound(mesh_.mesh));
    // Sorted in a copy, since the other tests share mesh_. Once in index order, a gap or an
    // overlap shows as a firstIndex that differs from the end of the chunk before.
    std::vector<CityChunk> chunks = mesh_.chunks;
    std::sort(chunks.begin(), chunks.end(), [](const CityChunk& x, const CityChunk& y) { return x.firstIndex < y.firstIndex; });
    std::uint32_t next = 0;
    for (const CityChunk& c : chunks) {
        EXPECT_EQ(c.firstIndex, next);
        // A count that is no multiple of three would split a triangle between two draws.
        EXPECT_EQ(c.indexCount % 3, 0u);
        next = c.firstIndex + c.indexCount;
        for (std::uint32_t i = c.firstIndex; i < next; ++i) {
            const glm::vec3 p = mesh_.mesh.vertices[mesh_.mesh.indices[i]].position;
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(p, c.boundsMin)) && glm::all(glm::lessThanEqual(p, c.boundsMax)));
        }
        // A chunk stays within about a cell, however long the road it comes from.
        EXPECT_LE(c.boundsMax.x - c.boundsMin.x, kCityCellMetres + 50);
        EXPECT_LE(c.boundsMax.z - c.boundsMin.z, kCityCellMetres + 50);
    }
    // Catches indices left over after the last chunk, which the loop can't see.
    EXPECT_EQ(next, mesh_.mesh.indices.size());
    EXPECT_LE(mesh_.boundsMin.x, -100);
    EXPECT_GE(mesh_.boundsMax.z, 100);
}

TEST_F(CityMeshTest, PartsKeepToTheirOwnChunks) {
    bool sawSecond = false;
    for (const CityChunk& c : mesh_.chunks) {
        ASSERT_GE(c.part, -1);
        ASSERT_LE(c.part, 1);
        // The height range 1 to 30 takes in both roofs, at 8 and 20 m. Covers reads a count of 0
        // as "to the end of the mesh", so the answer belongs to this chunk only while it holds
        // triangles.
        const bool holdsSecondBuilding = Covers(mesh_.mesh, Material::Roof, 30, -30, 1, 30, c.firstIndex, c.indexCount);
        const bool holdsFirstBuilding = Covers(mesh_.mesh, Material::Roof, 30, 30, 1, 30, c.firstIndex, c.indexCount);
        if (holdsSecondBuilding) {
            EXPECT_EQ(c.part, 1);
        }
        if (holdsFirstBuilding) {
            EXPECT_EQ(c.part, 0);
        }
        if (c.part == 1) {
            // Without this flag the test would also pass if no chunk carried part 1.
            sawSecond = true;
            // Nothing but the second part's building: always-drawn things stay out.
            EXPECT_GT(c.boundsMin.x, 22);
            EXPECT_LT(c.boundsMax.z, -22);
        }
    }
    EXPECT_TRUE(sawSecond);
}

TEST_F(CityMeshTest, RoadsPavementsAndMarkingsLieWhereTheCentreLinesAre) {
    const MeshData& m = mesh_.mesh;
    for (float t = -95; t <= 95; t += 7.5f) {
        EXPECT_TRUE(Covers(m, Material::Asphalt, 0.6f, t, 0.04f, 0.07f)) << t;
        EXPECT_TRUE(Covers(m, Material::Asphalt, t, -4.5f, 0.04f, 0.07f)) << t;
    }
    EXPECT_FALSE(Covers(m, Material::Asphalt, 50, 50));
    // The pavement stands a kerb above the road beside it, and stops where the other road crosses.
    EXPECT_TRUE(Covers(m, Material::Pavement, 6.5f, 50, 0.19f, 0.21f));
    EXPECT_TRUE(Covers(m, Material::Pavement, -50, -6.5f, 0.19f, 0.21f));
    // At z = 1 this point is on road A's pavement strip but inside road B's carriageway, which
    // reaches z = 5; the next line is the same case with the roads swapped.
    EXPECT_FALSE(Covers(m, Material::Pavement, 6.5f, 1, 0.19f, 0.21f));
    EXPECT_FALSE(Covers(m, Material::Pavement, 1, -6.5f, 0.19f, 0.21f));
    // Centre lines along the roads, stopping before the zebra crossing just outside the junction.
    EXPECT_TRUE(Covers(m, Material::Marking, 0.17f, 40, 0.06f, 0.08f));
    EXPECT_FALSE(Covers(m, Material::Marking, 0.17f, 2, 0.06f, 0.08f));
    EXPECT_TRUE(Covers(m, Material::Marking, 0.5f, 8, 0.06f, 0.08f));   // a stripe of the crossing
    EXPECT_FALSE(Covers(m, Material::Marking, 0.17f, 8, 0.06f, 0.08f));  // between two stripes
    EXPECT_FALSE(Covers(m, Material::Marking, 0.5f, 11, 0.06f, 0.08f));  // past the crossing
}

TEST_F(CityMeshTest, BuildingsFaceOutwardAndTreesKeepOffRoads) {
    const MeshData& m = mesh_.mesh;
    int facades = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const MeshVertex& v = m.vertices[m.indices[t]];
        if (v.material != static_cast<std::uint8_t>(Material::Facade)) continue;
        // The first building's walls lie at z 25 to 35, within 6 of 30; other facades belong to
        // the second building.
        const glm::vec3 centre = std::fabs(v.position.z - 30) < 6 ? glm::vec3{30, 0, 30} : glm::vec3{30, 0, -30};
        glm::vec3 mid = (v.position + m.vertices[m.indices[t + 1]].position + m.vertices[m.indices[t + 2]].position) / 3.0f;
        mid.y = 0;
        // On the wall at x = 35 the normal is (1, 0, 0) and mid - centre has x = 5, so the product
        // is 5; a normal turned inward would give -5.
        EXPECT_GT(glm::dot(v.normal, mid - centre), 0) << "facade triangle " << t / 3;
        ++facades;
    }
    EXPECT_GE(facades, 8);
    EXPECT_TRUE(Covers(m, Material::Roof, 30, 30, 19.9f, 20.1f));

    ASSERT_FALSE(mesh_.trees.empty());
    for (const TreeInstance& tree : mesh_.trees) {
        EXPECT_EQ(tree.part, 0);
        // Half the carriageway plus the pavement. A tree at x = -4 would be inside the park and
        // still fail here.
        EXPECT_GT(std::fabs(tree.position.x), 5 + 3) << "on road A or its pavement";
        EXPECT_GT(std::fabs(tree.position.z), 5 + 3) << "on road B or its pavement";
        EXPECT_LE(tree.position.x, 0);
        EXPECT_GE(tree.position.z, -60);
        EXPECT_LE(tree.position.z, -20);
    }
}

TEST(CityMeshEdges, EmptyAndDegenerateCitiesGiveSoundMeshes) {
    CityGeometry bad;
    bad.roads.push_back({8, 2, {{5, 5}}});                 // a single point
    bad.roads.push_back({8, 3, {{0, 0}, {0, 0}, {0, 0}}});  // all one point
    bad.roads.push_back({8, 2, {{0, 0}, {10, 0}, {0, 0.01f}}});  // doubles back
    CityPart p;
    // A building of no width: walls made from it could have triangles without area, which
    // MeshIsSound rejects.
    p.buildings.push_back({{0, 0, 0, 0, 10}, 10});
    p.areas.push_back({{0, 0, 45, 2, 2}, GroundKind::Park});
    bad.parts.push_back(p);
    for (const CityGeometry& city : {CityGeometry{}, bad}) {
        CityMesh out;
        BuildCityMesh(city, out);
        EXPECT_TRUE(MeshIsSound(out.mesh));
        EXPECT_FALSE(out.mesh.empty());  // the ground at least
    }
}

TEST(CityMeshLevels, EveryLevelBuildsSoundAndQuickly) {
    const ContentSet content = LoadContent();
    for (const LevelData& level : content.levels) {
        const CityGeometry city = CityFromLevel(level);
        CityMesh out;
        const auto t0 = std::chrono::steady_clock::now();
        BuildCityMesh(city, out);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_TRUE(MeshIsSound(out.mesh)) << level.name;
        bool parks = false;
        for (const CityPart& part : city.parts)
            for (const CityArea& area : part.areas) parks = parks || area.kind == GroundKind::Park;
        // Holds both ways: a park without trees fails, and so do trees without a park.
        EXPECT_EQ(parks, !out.trees.empty()) << level.name;
        // Well under 50 ms on a quiet machine; the limit leaves room for a busy one or a sanitizer.
        EXPECT_LT(ms, 3000) << level.name;
    }
}

}  // namespace
}  // namespace bus::sdl
