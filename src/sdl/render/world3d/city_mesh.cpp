// Plain stand-in city: ground, flat road strips and box buildings, enough to drive the renderer
// until the detailed generator replaces this file.
#include "sdl/render/world3d/city_mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace bus::sdl {

namespace {

void Quad(MeshData& m, glm::vec3 p0, glm::vec3 u, glm::vec3 v, const std::uint8_t (&c)[4], Material mat) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    const float lu = glm::length(u), lv = glm::length(v);
    const glm::vec3 pts[4] = {p0, p0 + u, p0 + u + v, p0 + v};
    const glm::vec2 uvs[4] = {{0, 0}, {lu, 0}, {lu, lv}, {0, lv}};
    for (int i = 0; i < 4; ++i) {
        MeshVertex vx;
        vx.position = pts[i];
        vx.normal = n;
        std::copy(c, c + 4, vx.colour);
        vx.uv = uvs[i];
        vx.material = static_cast<std::uint8_t>(mat);
        m.vertices.push_back(vx);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

glm::vec3 Turn(float headingDeg, glm::vec3 v) {
    const float h = headingDeg * 3.14159265f / 180.0f, c = std::cos(h), s = std::sin(h);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

void Building(MeshData& m, const CityBuilding& b) {
    const GroundBox& f = b.footprint;
    const glm::vec3 centre{f.x, 0, f.z};
    const glm::vec3 X = Turn(f.heading, {f.sizeX, 0, 0}), Z = Turn(f.heading, {0, 0, f.sizeZ}), Y{0, b.height, 0};
    const glm::vec3 o = centre - X * 0.5f - Z * 0.5f;  // the corner at local (-x, -z)
    const std::uint8_t wall[4] = {196, 186, 170, 255}, roof[4] = {110, 106, 104, 255};
    Quad(m, o, Z, Y, wall, Material::Facade);           // -x side
    Quad(m, o + X + Z, -Z, Y, wall, Material::Facade);  // +x side
    Quad(m, o + X, -X, Y, wall, Material::Facade);      // -z side
    Quad(m, o + Z, X, Y, wall, Material::Facade);       // +z side
    Quad(m, o + Y, Z, X, roof, Material::Roof);
}

void Strip(MeshData& m, GroundPoint a, GroundPoint b, float width, float y, const std::uint8_t (&c)[4], Material mat) {
    glm::vec3 d{b.x - a.x, 0, b.z - a.z};
    const float len = glm::length(d);
    if (len < 1e-3f) return;
    d /= len;
    const glm::vec3 right{d.z, 0, -d.x};  // seen from above, to the right of travel
    const glm::vec3 p0 = glm::vec3{a.x, y, a.z} - right * (width / 2) - d * (width / 2);
    Quad(m, p0, d * (len + width), right * width, c, mat);
}

void Grow(CityMesh& out, const MeshData& m) {
    for (const MeshVertex& v : m.vertices) {
        out.boundsMin = glm::min(out.boundsMin, v.position);
        out.boundsMax = glm::max(out.boundsMax, v.position);
    }
}

void Chunk(CityMesh& out, MeshData& m, int part) {
    if (m.empty()) return;
    CityChunk c;
    c.firstIndex = static_cast<std::uint32_t>(out.mesh.indices.size());
    c.indexCount = static_cast<std::uint32_t>(m.indices.size());
    c.part = part;
    c.boundsMin = glm::vec3(1e9f);
    c.boundsMax = glm::vec3(-1e9f);
    for (const MeshVertex& v : m.vertices) {
        c.boundsMin = glm::min(c.boundsMin, v.position);
        c.boundsMax = glm::max(c.boundsMax, v.position);
    }
    Grow(out, m);
    out.mesh.Append(m);
    out.chunks.push_back(c);
    m.Clear();
}

}  // namespace

void BuildCityMesh(const CityGeometry& city, CityMesh& out) {
    out = CityMesh{};
    out.boundsMin = glm::vec3(1e9f);
    out.boundsMax = glm::vec3(-1e9f);
    MeshData m;
    const std::uint8_t asphalt[4] = {64, 66, 70, 255}, pave[4] = {150, 148, 142, 255};
    for (const CityRoad& r : city.roads)
        for (std::size_t i = 1; i < r.points.size(); ++i) {
            Strip(m, r.points[i - 1], r.points[i], r.width + 2 * city.pavementWidth, 0.01f, pave, Material::Pavement);
            Strip(m, r.points[i - 1], r.points[i], r.width, 0.03f, asphalt, Material::Asphalt);
        }
    Chunk(out, m, -1);
    for (std::size_t p = 0; p < city.parts.size(); ++p) {
        for (const CityBuilding& b : city.parts[p].buildings) Building(m, b);
        const std::uint8_t grass[4] = {86, 132, 64, 255};
        for (const CityArea& a : city.parts[p].areas) {
            const GroundBox& f = a.box;
            const glm::vec3 X = Turn(f.heading, {f.sizeX, 0, 0}), Z = Turn(f.heading, {0, 0, f.sizeZ});
            Quad(m, glm::vec3{f.x, 0.005f, f.z} - X * 0.5f - Z * 0.5f, Z, X, grass, Material::Grass);
            if (a.kind == GroundKind::Park)
                for (float t = 0.2f; t < 0.9f; t += 0.3f)
                    out.trees.push_back({glm::vec3{f.x, 0, f.z} + (X + Z) * (t - 0.5f), 1.0f, t * 200, static_cast<int>(p)});
        }
        Chunk(out, m, static_cast<int>(p));
    }
    // The ground under everything, a margin past the city.
    const glm::vec3 lo = out.boundsMin - glm::vec3(400, 0, 400), hi = out.boundsMax + glm::vec3(400, 0, 400);
    const std::uint8_t ground[4] = {108, 128, 84, 255};
    Quad(m, {lo.x, -0.02f, lo.z}, {0, 0, hi.z - lo.z}, {hi.x - lo.x, 0, 0}, ground, Material::Grass);
    Chunk(out, m, -1);
}

}  // namespace bus::sdl
