#include "sdl/render/world3d/chunk_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bus::sdl {

void OrderChunksByPlace(CityMesh& city) {
    const std::size_t n = city.chunks.size();
    std::vector<std::pair<std::int64_t, std::size_t>> keys(n);
    for (std::size_t i = 0; i < n; ++i) {
        const CityChunk& c = city.chunks[i];
        const glm::vec3 centre = (c.boundsMin + c.boundsMax) * 0.5f;
        // Chunks larger than a cell (the ground under the whole city) go last, on their own: all
        // else stands on them, so drawn after it most of their pixels fail the depth test early.
        const bool huge = c.boundsMax.x - c.boundsMin.x > kDrawCellMetres * 2 || c.boundsMax.z - c.boundsMin.z > kDrawCellMetres * 2;
        const auto cx = static_cast<std::int64_t>(std::floor(centre.x / kDrawCellMetres)) + (1 << 15);
        const auto cz = static_cast<std::int64_t>(std::floor(centre.z / kDrawCellMetres)) + (1 << 15);
        keys[i] = {huge ? INT64_MAX : ((cz << 16 | cx) << 12) + (c.part + 1), i};
    }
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
