// The frame's instances, gathered per model part and streamed into one GPU buffer: instance 0
// is the identity (the static city), then each part's instances in a run of their own. Storage
// is kept from frame to frame, so a steady frame allocates nothing.
#pragma once
#include <vector>

#include "sdl/render/world3d/gpu_mesh.h"

namespace bus::sdl {

class InstanceBatches {
public:
    ~InstanceBatches();
    void Begin(int batchCount);
    // A batch past the count given to Begin (a model first met this frame) is skipped.
    void Add(int batch, const Instance& instance) {
        if (batch < active_) batches_[static_cast<std::size_t>(batch)].push_back(instance);
    }
    void Release();
    // Room for `counts[b]` instances in each batch b and for all of them together, so frames
    // that show up to that many allocate nothing.
    void Reserve(const std::vector<std::size_t>& counts);
    // Packs and uploads; binds nothing afterwards.
    void Upload();

    GLuint buffer();
    GLsizei first(int batch) const { return first_[static_cast<std::size_t>(batch)]; }
    GLsizei count(int batch) const { return static_cast<GLsizei>(batches_[static_cast<std::size_t>(batch)].size()); }
    int batchCount() const { return active_; }
    std::size_t instanceCount() const { return packed_.size(); }

private:
    std::vector<std::vector<Instance>> batches_;
    std::vector<GLsizei> first_;
    std::vector<Instance> packed_;
    int active_ = 0;
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;  // instances the GPU buffer holds
};

}  // namespace bus::sdl
