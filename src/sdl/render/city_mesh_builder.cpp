#include "sdl/render/city_mesh_builder.h"
#include "sdl/name_and_hash.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/core/math.h"
#include "sdl/render/city_palette.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

namespace {

constexpr float kSample = 1.0f;     // metres between marking samples along a road
constexpr float kDash = 3.0f;       // lane divider dash, metres
constexpr float kDashPeriod = 9.0f;
constexpr float kLineWidth = 0.15f;

float DistanceToRoad(GroundPoint p, const CityRoad& road) {
    float best = 1e30f;
    for (std::size_t i = 0; i + 1 < road.points.size(); ++i)
        best = std::min(best, DistanceToSegment(p, road.points[i], road.points[i + 1]));
    if (road.points.size() == 1) best = std::hypot(p.x - road.points[0].x, p.z - road.points[0].z);
    return best;
}

// Inside another road's asphalt: a junction, where this road's markings stop.
bool InJunction(GroundPoint p, const CityGeometry& city, std::size_t self) {
    for (std::size_t r = 0; r < city.roads.size(); ++r) {
        if (r == self) continue;
        if (DistanceToRoad(p, city.roads[r]) < city.roads[r].width / 2 + 0.5f) return true;
    }
    return false;
}

struct Segment {
    GroundPoint a, b;
    float len, dx, dz, nx, nz;  // unit direction and its left normal
    GroundPoint At(float t, float offset) const { return {a.x + dx * t + nx * offset, a.z + dz * t + nz * offset}; }
};

Segment MakeSegment(GroundPoint a, GroundPoint b) {
    Segment s{a, b, std::hypot(b.x - a.x, b.z - a.z), 0, 0, 0, 0};
    if (s.len > 1e-4f) {
        s.dx = (b.x - a.x) / s.len;
        s.dz = (b.z - a.z) / s.len;
        s.nx = -s.dz;
        s.nz = s.dx;
    }
    return s;
}

struct Line {
    float offset;  // metres left of the centre line
    SDL_Color colour;
    bool dashed;
};

// Per road: two solid yellow lines between the directions (even lane counts), dashed white
// lines between lanes of one direction, solid white lines along both edges.
int LinesFor(const CityRoad& road, std::array<Line, 16>& out) {
    int n = 0;
    const int lanes = std::max(road.lanes, 1);
    const float laneW = road.width / lanes;
    const float edge = road.width / 2 - 0.35f;
    if (lanes >= 2 && lanes % 2 == 0) {
        out[n++] = {0.17f, city::kCentreLine, false};
        out[n++] = {-0.17f, city::kCentreLine, false};
        for (int k = 1; k < lanes / 2 && n + 2 < 14; ++k) {
            out[n++] = {k * laneW, city::kLaneLine, true};
            out[n++] = {-k * laneW, city::kLaneLine, true};
        }
    } else {
        for (int k = 1; k < lanes && n < 14; ++k) out[n++] = {-road.width / 2 + k * laneW, city::kLaneLine, true};
    }
    if (road.width >= 5) {
        out[n++] = {edge, WithAlpha(city::kLaneLine, 0.7f), false};
        out[n++] = {-edge, WithAlpha(city::kLaneLine, 0.7f), false};
    }
    return n;
}

void AddZebra(WorldMesh& out, const Segment& s, float t0, float t1, float roadWidth) {
    t0 = std::max(t0, 0.0f);
    t1 = std::min(t1, s.len);
    if (t1 - t0 < 1.5f) return;
    const float half = roadWidth / 2 - 0.4f;
    for (float o = -half + 0.3f; o <= half - 0.3f; o += 1.2f)
        out.AddStrip(s.At(t0, o), s.At(t1, o), 0.6f, city::kZebra);
}

std::uint32_t HashOf(float x, float z) {
    return Hash(static_cast<std::uint32_t>(std::lround(x * 10)) * 73856093U ^
                static_cast<std::uint32_t>(std::lround(z * 10)) * 19349663U);
}

// Convex hull of up to 8 points (a footprint and its shadow-shifted copy), monotone chain.
int Hull(GroundPoint* pts, int n, GroundPoint* out) {
    std::sort(pts, pts + n, [](GroundPoint a, GroundPoint b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    auto cross = [](GroundPoint o, GroundPoint a, GroundPoint b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && cross(out[k - 2], out[k - 1], pts[i]) <= 0) --k;
        out[k++] = pts[i];
    }
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(out[k - 2], out[k - 1], pts[i]) <= 0) --k;
        out[k++] = pts[i];
    }
    return k - 1;
}

SDL_Color AreaColour(GroundKind kind) {
    switch (kind) {
        case GroundKind::Park: return {96, 146, 80, 255};
        case GroundKind::Plaza: return {178, 172, 160, 255};
        case GroundKind::Water: return {62, 118, 168, 255};
        case GroundKind::Beach: return {224, 206, 160, 255};
        case GroundKind::Desert: return {204, 176, 128, 255};
        case GroundKind::Construction: return {168, 140, 102, 255};
    }
    return {178, 172, 160, 255};
}

}  // namespace

void CityMeshBuilder::Build(const CityGeometry& city, WorldMesh& out) {
    out.Clear();
    AddAreas(city, out);
    AddRoadBodies(city, out, city.pavementWidth, city::kPavement);
    AddRoadBodies(city, out, 0.3f, city::kKerb);
    AddRoadBodies(city, out, 0, city::kAsphalt);
    AddMarkings(city, out);
    AddBuildings(city, out);
}

void CityMeshBuilder::BuildMap(const CityGeometry& city, WorldMesh& out, SDL_Color road, SDL_Color block) {
    out.Clear();
    for (std::size_t p = 0; p < city.parts.size(); ++p)
        for (const CityBuilding& b : city.parts[p].buildings) out.AddBox(b.footprint, block, static_cast<int>(p));
    AddRoadBodies(city, out, 0, road);
}

void CityMeshBuilder::AddAreas(const CityGeometry& city, WorldMesh& out) {
    for (std::size_t p = 0; p < city.parts.size(); ++p) {
        const int part = static_cast<int>(p);
        for (const CityArea& area : city.parts[p].areas) {
            const SDL_Color c = AreaColour(area.kind);
            out.AddBox(area.box, Darken(c, 0.18f), part);
            GroundBox inner = area.box;
            inner.sizeX = std::max(inner.sizeX - 2.0f, 0.0f);
            inner.sizeZ = std::max(inner.sizeZ - 2.0f, 0.0f);
            out.AddBox(inner, c, part);
            if (area.kind != GroundKind::Park) continue;
            // Trees scattered by a hash of the park's place: the same park looks the same in
            // every run, and no two parks look alike.
            const int trees = std::clamp(static_cast<int>(area.box.sizeX * area.box.sizeZ / 90.0f), 0, 160);
            const float r = area.box.heading * kDeg2Rad;
            for (int i = 0; i < trees; ++i) {
                const std::uint32_t h = Hash(HashOf(area.box.x, area.box.z) + static_cast<std::uint32_t>(i) * 2654435761U);
                const float u = ((h & 0xFFFF) / 65535.0f - 0.5f) * (area.box.sizeX - 6);
                const float v = ((h >> 16) / 65535.0f - 0.5f) * (area.box.sizeZ - 6);
                const GroundPoint c0{area.box.x + u * std::cos(r) + v * std::sin(r),
                                   area.box.z - u * std::sin(r) + v * std::cos(r)};
                const float radius = 1.8f + (h % 7) * 0.3f;
                out.AddDisc({c0.x + 0.8f, c0.z - 0.8f}, radius, city::kShadow, part, 10);
                out.AddDisc(c0, radius, city::kTree, part, 12);
                out.AddDisc({c0.x - radius * 0.25f, c0.z + radius * 0.25f}, radius * 0.55f, city::kTreeLight, part, 10);
            }
        }
    }
}

void CityMeshBuilder::AddRoadBodies(const CityGeometry& city, WorldMesh& out, float extra, SDL_Color colour) {
    for (const CityRoad& road : city.roads) {
        const float w = road.width + 2 * extra;
        for (std::size_t i = 0; i + 1 < road.points.size(); ++i)
            out.AddStrip(road.points[i], road.points[i + 1], w, colour);
        // Round joins and ends, so bends and dead ends have no notches.
        for (const GroundPoint& pt : road.points) out.AddDisc(pt, w / 2, colour, -1, 20);
    }
}

void CityMeshBuilder::AddMarkings(const CityGeometry& city, WorldMesh& out) {
    std::array<Line, 16> lines{};
    std::vector<char> inside;
    for (std::size_t r = 0; r < city.roads.size(); ++r) {
        const CityRoad& road = city.roads[r];
        const int lineCount = LinesFor(road, lines);
        float arc = 0;  // metres along the road at the segment's start: dashes run on across bends
        for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
            const Segment s = MakeSegment(road.points[i], road.points[i + 1]);
            if (s.len < 0.5f) continue;
            const int samples = static_cast<int>(s.len / kSample) + 1;
            inside.assign(static_cast<std::size_t>(samples), 0);
            for (int k = 0; k < samples; ++k)
                inside[static_cast<std::size_t>(k)] = InJunction(s.At(std::min(k * kSample, s.len), 0), city, r);
            auto freeAt = [&](float t) {
                const int k = std::clamp(static_cast<int>(std::lround(t / kSample)), 0, samples - 1);
                return !inside[static_cast<std::size_t>(k)];
            };
            for (int l = 0; l < lineCount; ++l) {
                const Line& line = lines[static_cast<std::size_t>(l)];
                if (line.dashed) {
                    float t = std::fmod(kDashPeriod - std::fmod(arc, kDashPeriod), kDashPeriod);
                    for (; t + kDash <= s.len; t += kDashPeriod)
                        if (freeAt(t) && freeAt(t + kDash) && freeAt(t + kDash / 2))
                            out.AddStrip(s.At(t, line.offset), s.At(t + kDash, line.offset), kLineWidth, line.colour);
                    continue;
                }
                // Solid lines: one strip per run of samples outside junctions.
                int start = -1;
                for (int k = 0; k <= samples; ++k) {
                    const bool free = k < samples && !inside[static_cast<std::size_t>(k)];
                    if (free && start < 0) start = k;
                    if (!free && start >= 0) {
                        const float t0 = start * kSample, t1 = std::min((k - 1) * kSample, s.len);
                        if (t1 > t0) out.AddStrip(s.At(t0, line.offset), s.At(t1, line.offset), kLineWidth, line.colour);
                        start = -1;
                    }
                }
            }
            // Zebra crossings just outside each junction this segment runs into or out of.
            for (int k = 1; k < samples; ++k) {
                const bool was = inside[static_cast<std::size_t>(k - 1)] != 0, is = inside[static_cast<std::size_t>(k)] != 0;
                if (!was && is) AddZebra(out, s, (k - 1) * kSample - 4.0f, (k - 1) * kSample - 1.0f, road.width);
                if (was && !is) AddZebra(out, s, k * kSample + 1.0f, k * kSample + 4.0f, road.width);
            }
            arc += s.len;
        }
    }
}

void CityMeshBuilder::AddBuildings(const CityGeometry& city, WorldMesh& out) {
    // The sun stands in the north-west: shadows fall to the south-east, longer for taller blocks.
    static constexpr SDL_Color kRoofs[] = {{176, 170, 160, 255}, {160, 166, 176, 255}, {188, 178, 164, 255},
                                           {146, 152, 158, 255}, {198, 188, 172, 255}, {168, 150, 140, 255}};
    for (std::size_t p = 0; p < city.parts.size(); ++p) {
        const int part = static_cast<int>(p);
        for (const CityBuilding& b : city.parts[p].buildings) {
            GroundPoint corners[4];
            BoxCorners(b.footprint, corners);
            const float len = std::clamp(b.height * 0.22f, 1.0f, 14.0f);
            GroundPoint both[8];
            for (int i = 0; i < 4; ++i) {
                both[i] = corners[i];
                both[i + 4] = {corners[i].x + len * 0.7f, corners[i].z - len * 0.7f};
            }
            GroundPoint hull[9];
            const int n = Hull(both, 8, hull);
            out.Add(hull, n, city::kShadow, part);
        }
    }
    for (std::size_t p = 0; p < city.parts.size(); ++p) {
        const int part = static_cast<int>(p);
        for (const CityBuilding& b : city.parts[p].buildings) {
            const std::uint32_t h = HashOf(b.footprint.x, b.footprint.z);
            SDL_Color roof = kRoofs[h % (sizeof(kRoofs) / sizeof(kRoofs[0]))];
            roof = Lighten(roof, std::clamp(b.height / 200.0f, 0.0f, 0.25f));
            out.AddBox(b.footprint, Darken(roof, 0.28f), part);
            GroundBox inner = b.footprint;
            const float rim = std::clamp(std::min(inner.sizeX, inner.sizeZ) * 0.08f, 0.4f, 1.2f);
            inner.sizeX -= 2 * rim;
            inner.sizeZ -= 2 * rim;
            if (inner.sizeX > 0.5f && inner.sizeZ > 0.5f) out.AddBox(inner, roof, part);
            // A plant room on the roofs of tall blocks breaks up the flat tops.
            if (b.height > 25 && inner.sizeX > 8 && inner.sizeZ > 8) {
                GroundBox unit = inner;
                unit.sizeX *= 0.3f;
                unit.sizeZ *= 0.25f;
                out.AddBox(unit, Darken(roof, 0.14f), part);
            }
        }
    }
}

}  // namespace bus::sdl
