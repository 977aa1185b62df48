// Every model the world draws, uploaded into one shared buffer: a model is built once for its key
// (a bus shape, a car kind and size, a prop's look and size...) when the first object needing it
// is seen, so a steady frame builds and uploads nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "sdl/render/world3d/gpu_mesh.h"
#include "sdl/render/world3d/models.h"

namespace bus::sdl {

struct PooledPart {
    PartRole role = PartRole::Body;
    std::uint32_t firstIndex = 0, indexCount = 0;
    glm::vec3 pivot{0}, axis{1, 0, 0};
    int slot = 0;
    bool steers = false;
    bool onRear = false;
    bool facade = false;  // has walls with windows, which only the facade shader draws
    int batch = 0;  // index of this part's instance batch
};

struct PooledModel {
    std::uint64_t key = 0;
    int firstPart = 0, partCount = 0;
    glm::vec3 boundsMin{0}, boundsMax{0};
    float radius = 1;  // of a sphere round the origin holding the model, metres
};

class ModelPool {
public:
    // The model for `key`, built by `build()` the first time the key is asked for.
    template <class Build>
    int Get(std::uint64_t key, Build&& build) {
        for (std::size_t i = 0; i < models_.size(); ++i)
            if (models_[i].key == key) return static_cast<int>(i);
        return Add(key, build());
    }
    int Add(std::uint64_t key, const Model& model);

    // Uploads what was added since the last call.
    void Sync(GLuint instanceBuffer);
    void Clear();

    const PooledModel& model(int id) const { return models_[static_cast<std::size_t>(id)]; }
    const PooledPart& part(int index) const { return parts_[static_cast<std::size_t>(index)]; }
    int partCount() const { return static_cast<int>(parts_.size()); }
    const GpuMesh& gpu() const { return gpu_; }

private:
    MeshData mesh_;
    std::vector<PooledModel> models_;
    std::vector<PooledPart> parts_;
    GpuMesh gpu_;
    bool dirty_ = false;
};

// Keys from the figures a model is built from.
std::uint64_t KeyMix(std::uint64_t h, std::uint64_t v);
std::uint64_t KeyMix(std::uint64_t h, float v);

}  // namespace bus::sdl
