// Checks every generated mesh must pass, and small questions about where its triangles lie.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "sdl/render/world3d/mesh_data.h"

namespace bus::sdl::test {

// Indices in range and whole triangles, finite positions, unit normals, and each triangle wound
// so that cross(b - a, c - a) agrees with the normals its corners carry.
inline ::testing::AssertionResult MeshIsSound(const MeshData& m) {
    if (m.indices.size() % 3 != 0) return ::testing::AssertionFailure() << "index count not a multiple of 3";
    for (std::size_t i = 0; i < m.indices.size(); ++i)
        if (m.indices[i] >= m.vertices.size()) return ::testing::AssertionFailure() << "index " << i << " out of range";
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        const MeshVertex& v = m.vertices[i];
        for (int k = 0; k < 3; ++k)
            if (!std::isfinite(v.position[k]) || !std::isfinite(v.normal[k]))
                return ::testing::AssertionFailure() << "vertex " << i << " not finite";
        if (std::fabs(glm::length(v.normal) - 1) > 1e-3f)
            return ::testing::AssertionFailure() << "vertex " << i << " normal length " << glm::length(v.normal);
    }
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]], &c = m.vertices[m.indices[t + 2]];
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(n) < 1e-9f) return ::testing::AssertionFailure() << "triangle " << t / 3 << " has no area";
        const glm::vec3 u = glm::normalize(n);
        for (const MeshVertex* v : {&a, &b, &c})
            if (glm::dot(u, v->normal) < 0.99f)
                return ::testing::AssertionFailure() << "triangle " << t / 3 << " wound against its normal";
    }
    return ::testing::AssertionSuccess();
}

// Whether a triangle of `material` covers the ground point (x, z) seen from above, within
// [yMin, yMax]; index range [first, first + count) of the mesh (count 0: all).
inline bool Covers(const MeshData& m, Material material, float x, float z, float yMin = -1e9f, float yMax = 1e9f,
                   std::size_t first = 0, std::size_t count = 0) {
    const std::size_t end = count ? first + count : m.indices.size();
    for (std::size_t t = first; t + 2 < end; t += 3) {
        const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]], &c = m.vertices[m.indices[t + 2]];
        if (a.material != static_cast<std::uint8_t>(material)) continue;
        if (a.normal.y < 0.5f) continue;  // tops only
        auto side = [&](const glm::vec3& p, const glm::vec3& q) {
            return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
        };
        const float s0 = side(a.position, b.position), s1 = side(b.position, c.position), s2 = side(c.position, a.position);
        const bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
        if (inside && a.position.y >= yMin && a.position.y <= yMax) return true;
    }
    return false;
}

}  // namespace bus::sdl::test
