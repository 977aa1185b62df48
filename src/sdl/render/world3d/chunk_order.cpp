/*
 * Rebuilds the city's index buffer and chunk list in two passes, leaving the vertices alone.
 * SplitChunksByLook divides each chunk's triangles into parts of one look with tight bounds;
 * OrderChunksByPlace builds a key from look and bounds and copies the index ranges in key order.
 * The split has to come first, because it sets the look that the ordering reads.
 */
#include "sdl/render/world3d/chunk_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "sdl/render/world3d/shadow_map.h"

namespace bus::sdl {

namespace {

ChunkLook LookOf(const MeshVertex& v) {
    if (v.material != static_cast<std::uint8_t>(Material::Facade)) return ChunkLook::Plain;
    // A wall turned to the sun at either dusk value counts as lit; one edge-on to both stays under
    // the threshold and counts as shaded.
    const bool lit = glm::dot(v.normal, ShadowMap::SunDirection(0)) > 1e-4f || glm::dot(v.normal, ShadowMap::SunDirection(1)) > 1e-4f;
    return lit ? ChunkLook::Facade : ChunkLook::FacadeInShade;
}

}  // namespace

void SplitChunksByLook(CityMesh& city) {
    std::vector<std::uint32_t> indices;
    indices.reserve(city.mesh.indices.size());
    std::vector<CityChunk> chunks;
    chunks.reserve(city.chunks.size() * 2);
    for (const CityChunk& c : city.chunks) {
        for (const ChunkLook look : {ChunkLook::Facade, ChunkLook::FacadeInShade, ChunkLook::Plain}) {
            CityChunk part = c;
            part.look = look;
            part.firstIndex = static_cast<std::uint32_t>(indices.size());
            part.boundsMin = glm::vec3(1e30f);
            part.boundsMax = glm::vec3(-1e30f);
            for (std::uint32_t t = c.firstIndex; t + 2 < c.firstIndex + c.indexCount; t += 3) {
                const std::uint32_t* tri = &city.mesh.indices[t];
                // The first vertex decides for the whole triangle, so its three vertices must
                // share material and normal.
                if (LookOf(city.mesh.vertices[tri[0]]) != look) continue;
                for (int k = 0; k < 3; ++k) {
                    indices.push_back(tri[k]);
                    part.boundsMin = glm::min(part.boundsMin, city.mesh.vertices[tri[k]].position);
                    part.boundsMax = glm::max(part.boundsMax, city.mesh.vertices[tri[k]].position);
                }
            }
            part.indexCount = static_cast<std::uint32_t>(indices.size()) - part.firstIndex;
            // An empty part is dropped, and its inside-out starting bounds go with it.
            if (part.indexCount > 0) chunks.push_back(part);
        }
    }
    city.mesh.indices = std::move(indices);
    city.chunks = std::move(chunks);
}

void OrderChunksByPlace(CityMesh& city) {
    const std::size_t n = city.chunks.size();
    std::vector<std::pair<std::int64_t, std::size_t>> keys(n);
    for (std::size_t i = 0; i < n; ++i) {
        const CityChunk& c = city.chunks[i];
        const glm::vec3 centre = (c.boundsMin + c.boundsMax) * 0.5f;
        // Chunks larger than a cell (the ground under the whole city) go last, on their own: all
        // else stands on them, so drawn after it most of their pixels fail the depth test early.
        const bool huge = c.boundsMax.x - c.boundsMin.x > kDrawCellMetres * 2 || c.boundsMax.z - c.boundsMin.z > kDrawCellMetres * 2;
        // The offset turns cells -32768 to 32767 into 0 to 65535, so negative ones fit in 16 bits:
        // cell -1 becomes 32767.
        const auto cx = static_cast<std::int64_t>(std::floor(centre.x / kDrawCellMetres)) + (1 << 15);
        const auto cz = static_cast<std::int64_t>(std::floor(centre.z / kDrawCellMetres)) + (1 << 15);
        const auto look = static_cast<std::int64_t>(c.look);
        // The look sits from bit 48 up, cz in bits 28 to 43, cx in 12 to 27 and the part in the
        // lowest 12, so part + 1 must stay below 4096 or it spills into cx.
        keys[i] = {huge ? INT64_MAX : (look << 48) + ((cz << 16 | cx) << 12) + (c.part + 1), i};
    }
    // Equal keys, such as those of the huge chunks, fall back to the index in the pair and keep
    // their old order.
    std::stable_sort(keys.begin(), keys.end());
    std::vector<std::uint32_t> indices;
    indices.reserve(city.mesh.indices.size());
    std::vector<CityChunk> chunks;
    chunks.reserve(n);
    for (const auto& [key, i] : keys) {
        CityChunk c = city.chunks[i];
        const auto from = city.mesh.indices.begin() + static_cast<std::ptrdiff_t>(c.firstIndex);
        c.firstIndex = static_cast<std::uint32_t>(indices.size());
        indices.insert(indices.end(), from, from + static_cast<std::ptrdiff_t>(c.indexCount));
        chunks.push_back(c);
    }
    city.mesh.indices = std::move(indices);
    city.chunks = std::move(chunks);
}

}  // namespace bus::sdl
