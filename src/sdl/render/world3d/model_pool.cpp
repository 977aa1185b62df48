/*
 * Packs the parts of many models into one mesh and keeps a table of index ranges to draw them by.
 * Add only extends the CPU copy and marks it dirty; Sync must run before drawing to send it to the
 * GPU.
 */
#include "sdl/render/world3d/model_pool.h"

#include <algorithm>
#include <cstring>

#include <glm/geometric.hpp>

namespace bus::sdl {

std::uint64_t KeyMix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15UL + (h << 6) + (h >> 2);
    return h;
}

// Mixes the float's bits, not its rounded value, so 2.1 and 2.4 give different keys.
std::uint64_t KeyMix(std::uint64_t h, float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return KeyMix(h, static_cast<std::uint64_t>(bits));
}

int ModelPool::Add(std::uint64_t key, const Model& model) {
    PooledModel m;
    m.key = key;
    m.firstPart = static_cast<int>(parts_.size());
    m.boundsMin = model.boundsMin;
    m.boundsMax = model.boundsMax;
    m.radius = std::max(glm::length(model.boundsMin), glm::length(model.boundsMax));
    for (const ModelPart& p : model.parts) {
        if (p.mesh.empty()) continue;
        PooledPart pp;
        pp.role = p.role;
        // Taken before Append, while the end of the shared indices is still where this part will
        // begin.
        pp.firstIndex = static_cast<std::uint32_t>(mesh_.indices.size());
        pp.indexCount = static_cast<std::uint32_t>(p.mesh.indices.size());
        pp.pivot = p.pivot;
        // A part without an axis gets x, since normalising a zero vector would divide by zero.
        pp.axis = glm::length(p.axis) > 1e-6f ? glm::normalize(p.axis) : glm::vec3(1, 0, 0);
        pp.slot = p.slot;
        pp.steers = p.steers;
        pp.onRear = p.onRear;
        pp.facade = std::any_of(p.mesh.vertices.begin(), p.mesh.vertices.end(), [](const MeshVertex& v) {
            return v.material == static_cast<std::uint8_t>(Material::Facade);
        });
        pp.batch = static_cast<int>(parts_.size());
        mesh_.Append(p.mesh);
        parts_.push_back(pp);
    }
    m.partCount = static_cast<int>(parts_.size()) - m.firstPart;
    models_.push_back(m);
    dirty_ = true;
    return static_cast<int>(models_.size()) - 1;
}

void ModelPool::Sync(GLuint instanceBuffer) {
    if (!dirty_) return;
    // Sends the whole mesh again, so several models added between calls cost one upload.
    gpu_.Upload(mesh_, instanceBuffer);
    dirty_ = false;
}

// Ids handed out earlier no longer hold after this, as numbering restarts at 0.
void ModelPool::Clear() {
    mesh_.Clear();
    models_.clear();
    parts_.clear();
    gpu_.Release();
    dirty_ = false;
}

}  // namespace bus::sdl
