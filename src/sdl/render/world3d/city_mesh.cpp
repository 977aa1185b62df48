/*
 * Turns plain city shapes into one vertex list, index runs that can be culled, and tree positions.
 * BuildCityMesh drives it: ground, areas, roads and buildings write quads through one MeshWriter,
 * while a ChunkSorter diverts their indices into buckets keyed by part and cell. At has to come
 * before the quads it files, and Finish has to come last, because it joins the buckets into the
 * final index list and measures chunk bounds from the finished vertices. The road grid is built
 * before the areas so that park trees can be tested against roads.
 */
#include "sdl/render/world3d/city_mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/core/math.h"
#include "sdl/name_and_hash.h"
#include "sdl/render/city_palette.h"
#include "sdl/render/world3d/city_mesh_parts.h"

namespace bus::sdl {

namespace citymesh {

// Gives four heights in turn, 5 mm apart: road 5 lies at 0.055. The highest, 0.065, stays under
// kMarkingY, so markings remain above all asphalt.
float RoadY(int road) { return kRoadY + 0.005f * static_cast<float>(road % 4); }

// Rounds to tenths of a metre before mixing, so tiny float differences seldom change the result.
// Negative coordinates wrap in the unsigned cast, which is well defined.
std::uint32_t HashOf(float x, float z) {
    return Hash(static_cast<std::uint32_t>(std::lround(x * 10)) * 73856093U ^
                static_cast<std::uint32_t>(std::lround(z * 10)) * 19349663U);
}

namespace {

// Floor rather than truncation: x = -10 belongs to cell -1, where truncation would merge it with
// cell 0.
int CellOf(float v) { return static_cast<int>(std::floor(v / kCityCellMetres)); }

// The part sits above bit 40, the row in bits 20 to 39 and the column below. Adding 1 to the part
// makes -1 sort first, and adding 2^19 keeps negative cells from borrowing from the higher fields.
std::uint64_t KeyOf(int part, int cx, int cz) {
    // Sorted keys put chunks part by part, row by row.
    return (static_cast<std::uint64_t>(part + 1) << 40) | (static_cast<std::uint64_t>(cz + (1 << 19)) << 20) |
           static_cast<std::uint64_t>(cx + (1 << 19));
}

}  // namespace

void ChunkSorter::At(int part, float x, float z) {
    // The writer can hold on to this address while more buckets are added, as unordered_map never
    // moves its elements when it rehashes.
    writer_.SendIndicesTo(&buckets_[KeyOf(part, CellOf(x), CellOf(z))]);
}

void ChunkSorter::Finish(CityMesh& out) {
    // Detach the writer first, since the buckets it points into are cleared below.
    writer_.SendIndicesTo(nullptr);
    std::vector<std::uint64_t> keys;
    keys.reserve(buckets_.size());
    for (const auto& [key, indices] : buckets_)
        if (!indices.empty()) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    // Only indices are rebuilt. The vertices stay in the order written, because the bucket indices
    // refer to them.
    out.mesh.indices.clear();
    out.chunks.clear();
    for (std::uint64_t key : keys) {
        const std::vector<std::uint32_t>& indices = buckets_[key];
        CityChunk c;
        c.firstIndex = static_cast<std::uint32_t>(out.mesh.indices.size());
        c.indexCount = static_cast<std::uint32_t>(indices.size());
        c.part = static_cast<int>(key >> 40) - 1;
        c.boundsMin = glm::vec3(1e30f);
        c.boundsMax = glm::vec3(-1e30f);
        for (std::uint32_t i : indices) {
            // Bounds come from the vertices, not the cell: a shape is filed by one point and may
            // reach far outside its cell.
            const glm::vec3 p = out.mesh.vertices[i].position;
            c.boundsMin = glm::min(c.boundsMin, p);
            c.boundsMax = glm::max(c.boundsMax, p);
        }
        out.mesh.indices.insert(out.mesh.indices.end(), indices.begin(), indices.end());
        out.chunks.push_back(c);
    }
    buckets_.clear();
}

}  // namespace citymesh

namespace {

using namespace citymesh;

struct Area2 {
    float x0 = 1e30f, z0 = 1e30f, x1 = -1e30f, z1 = -1e30f;
    void Add(GroundPoint p) {
        x0 = std::min(x0, p.x);
        z0 = std::min(z0, p.z);
        x1 = std::max(x1, p.x);
        z1 = std::max(z1, p.z);
    }
    // True only until the first Add; a single point gives x0 == x1 and counts as an extent.
    bool empty() const { return x0 > x1; }
};

Area2 CityExtent(const CityGeometry& city) {
    Area2 e;
    for (const CityRoad& r : city.roads)
        for (const GroundPoint& p : r.points) e.Add(p);
    for (const CityPart& part : city.parts) {
        for (const CityBuilding& b : part.buildings)
            for (const GroundPoint& p : Corners(b.footprint)) e.Add(p);
        for (const CityArea& a : part.areas)
            for (const GroundPoint& p : Corners(a.box)) e.Add(p);
    }
    if (e.empty()) e = {-100, -100, 100, 100};
    return e;
}

// The ground: tiles a cell wide reaching well past the city, so the edge of the world sits in
// the fog and each tile can be culled with its cell.
void AddGround(const Area2& e, MeshWriter& w, ChunkSorter& chunks) {
    constexpr float kMargin = 640;
    const float c = kCityCellMetres;
    // Rounds outward to whole cells: an extent from -100 to 100 becomes -740 to 740 with the
    // margin, hence cells -5 up to but not including 5.
    const int cx0 = static_cast<int>(std::floor((e.x0 - kMargin) / c)), cx1 = static_cast<int>(std::ceil((e.x1 + kMargin) / c));
    const int cz0 = static_cast<int>(std::floor((e.z0 - kMargin) / c)), cz1 = static_cast<int>(std::ceil((e.z1 + kMargin) / c));
    w.Style(city::kGround, Material::Grass);
    for (int cz = cz0; cz < cz1; ++cz) {
        for (int cx = cx0; cx < cx1; ++cx) {
            const float x0 = cx * c, z0 = cz * c, x1 = x0 + c, z1 = z0 + c;
            // The tile's centre is used because a corner lies on a cell border, where rounding
            // could file it next door.
            chunks.At(-1, x0 + c / 2, z0 + c / 2);
            w.Quad({x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}, {0, 1, 0}, {x0, z0}, {x1, z0}, {x1, z1}, {x0, z1});
        }
    }
}

void StyleFor(GroundKind kind, MeshWriter& w) {
    switch (kind) {
        case GroundKind::Park: w.Style({96, 146, 80, 255}, Material::Grass); return;
        case GroundKind::Plaza: w.Style({178, 172, 160, 255}, Material::Pavement); return;
        case GroundKind::Water: w.Style({62, 118, 168, 255}, Material::Water); return;
        case GroundKind::Beach: w.Style({224, 206, 160, 255}, Material::Plain); return;
        case GroundKind::Desert: w.Style({204, 176, 128, 255}, Material::Plain); return;
        case GroundKind::Construction: w.Style({168, 140, 102, 255}, Material::Plain); return;
    }
}

bool InAnyBuilding(GroundPoint p, const std::vector<const CityBuilding*>& near) {
    for (const CityBuilding* b : near) {
        GroundBox grown = b->footprint;
        // Sizes are full widths, so this leaves 1 m clear on each side.
        grown.sizeX += 2;
        grown.sizeZ += 2;
        if (BoxContains(grown, p)) return true;
    }
    return false;
}

// Trees scattered by a hash of the park's place, as on the map: the same park looks the same
// in every run, and none stands on a road, a pavement or in a building.
void AddParkTrees(const CityArea& area, int part, int areaIndex, const CityPart& owner, const RoadGrid& grid,
                  float pavement, std::vector<TreeInstance>& trees) {
    const GroundBox& box = area.box;
    // One try per 90 square metres, so 60 by 45 m gives 30. Rejected tries are not replaced, so
    // fewer trees may stand.
    const int count = std::clamp(static_cast<int>(box.sizeX * box.sizeZ / 90.0f), 0, 160);
    if (count == 0 || box.sizeX < 6 || box.sizeZ < 6) return;
    // A coarse circle test around the park, so the tree loop checks only buildings that could
    // matter.
    const float reach = std::hypot(box.sizeX, box.sizeZ) / 2 + 4;
    std::vector<const CityBuilding*> near;
    for (const CityBuilding& b : owner.buildings)
        if (std::hypot(b.footprint.x - box.x, b.footprint.z - box.z) < reach + std::hypot(b.footprint.sizeX, b.footprint.sizeZ))
            near.push_back(&b);
    const GroundPoint right = HeadingRight(box.heading), fwd = HeadingForward(box.heading);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t h = Hash(HashOf(box.x, box.z) + static_cast<std::uint32_t>(i) * 2654435761U);
        // The low 16 bits place the tree across and the high 16 along, each 3 m or more from the
        // edge: a 26 m side gives -10 to 10.
        const float u = ((h & 0xFFFF) / 65535.0f - 0.5f) * (box.sizeX - 6);
        const float v = ((h >> 16) / 65535.0f - 0.5f) * (box.sizeZ - 6);
        const GroundPoint p{box.x + u * right.x + v * fwd.x, box.z + u * right.z + v * fwd.z};
        // The margin must stay within the reach given to the RoadGrid, here pavement + 4, or
        // nearby roads could be missed.
        if (grid.OnRoad(p, pavement + 1.5f) || InAnyBuilding(p, near)) continue;
        const std::uint32_t g = Hash(h ^ static_cast<std::uint32_t>(areaIndex));
        TreeInstance t;
        // Must match the height AddAreas gives this same index, or trunks would float or sink.
        t.position = {p.x, kAreaY + 0.003f * static_cast<float>(areaIndex % 3), p.z};
        t.scale = 0.75f + (g % 1000) / 1000.0f * 0.55f;
        t.yawDegrees = static_cast<float>((g >> 10) % 360);
        t.part = part;
        trees.push_back(t);
    }
}

void AddAreas(const CityGeometry& city, const RoadGrid& grid, MeshWriter& w, ChunkSorter& chunks,
              std::vector<TreeInstance>& trees) {
    int index = 0;
    for (std::size_t p = 0; p < city.parts.size(); ++p) {
        const int part = static_cast<int>(p);
        for (const CityArea& area : city.parts[p].areas) {
            // Areas may overlap: each lies a hair above or below its neighbours in the list.
            const float y = kAreaY + 0.003f * static_cast<float>(index % 3);
            const auto c = Corners(area.box);
            chunks.At(part, area.box.x, area.box.z);
            StyleFor(area.kind, w);
            w.Quad({c[0].x, y, c[0].z}, {c[1].x, y, c[1].z}, {c[2].x, y, c[2].z}, {c[3].x, y, c[3].z}, {0, 1, 0},
                   {c[0].x, c[0].z}, {c[1].x, c[1].z}, {c[2].x, c[2].z}, {c[3].x, c[3].z});
            if (area.kind == GroundKind::Park)
                AddParkTrees(area, part, index, city.parts[p], grid, city.pavementWidth, trees);
            // Counts areas of all kinds across all parts, so neighbours in the list differ in
            // height even where one part ends.
            ++index;
        }
    }
}

}  // namespace

void BuildCityMesh(const CityGeometry& city, CityMesh& out) {
    out.mesh.Clear();
    out.chunks.clear();
    out.trees.clear();
    MeshWriter w(out.mesh);
    ChunkSorter chunks(w);
    const RoadGrid grid(city, city.pavementWidth + 4);
    const Area2 extent = CityExtent(city);
    AddGround(extent, w, chunks);
    AddAreas(city, grid, w, chunks, out.trees);
    AddRoads(city, grid, w, chunks);
    AddBuildings(city, w, chunks);
    chunks.Finish(out);
    out.boundsMin = glm::vec3(1e30f);
    out.boundsMax = glm::vec3(-1e30f);
    for (const CityChunk& c : out.chunks) {
        out.boundsMin = glm::min(out.boundsMin, c.boundsMin);
        out.boundsMax = glm::max(out.boundsMax, c.boundsMax);
    }
}

}  // namespace bus::sdl
