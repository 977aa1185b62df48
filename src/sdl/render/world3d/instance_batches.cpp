/*
 * Gathers instances by batch and streams them to the GPU as one array. Each frame runs Begin, then
 * Add, then Upload; only after Upload do first and count describe the runs to draw.
 */
#include "sdl/render/world3d/instance_batches.h"

namespace bus::sdl {

InstanceBatches::~InstanceBatches() { Release(); }

void InstanceBatches::Release() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
    buffer_ = 0;
    capacity_ = 0;
}

// Created on first use, so vertex arrays can be pointed at the buffer before anything has been
// uploaded.
GLuint InstanceBatches::buffer() {
    if (!buffer_) {
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        capacity_ = 1024;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
    }
    return buffer_;
}

void InstanceBatches::Reserve(const std::vector<std::size_t>& counts) {
    if (batches_.size() < counts.size()) {
        batches_.resize(counts.size());
        first_.resize(counts.size());
    }
    std::size_t total = 1;
    for (std::size_t b = 0; b < counts.size(); ++b) {
        batches_[b].reserve(counts[b]);
        total += counts[b];
    }
    packed_.reserve(total);
}

void InstanceBatches::Begin(int batchCount) {
    if (static_cast<int>(batches_.size()) < batchCount) {
        batches_.resize(static_cast<std::size_t>(batchCount));
        first_.resize(static_cast<std::size_t>(batchCount));
    }
    active_ = batchCount;
    // Clearing keeps each vector's storage for the next frame.
    for (int i = 0; i < batchCount; ++i) batches_[static_cast<std::size_t>(i)].clear();
}

void InstanceBatches::Upload() {
    packed_.clear();
    // The identity takes slot 0, so batches of 2 and 3 instances start at 1 and 3, and 6 are
    // packed.
    packed_.push_back(Instance{});
    for (int i = 0; i < active_; ++i) {
        const auto& b = batches_[static_cast<std::size_t>(i)];
        first_[static_cast<std::size_t>(i)] = static_cast<GLsizei>(packed_.size());
        packed_.insert(packed_.end(), b.begin(), b.end());
    }
    // buffer() also sets the first capacity, which the doubling below needs: from zero it would
    // never end. Growth keeps the same buffer name, so vertex arrays stay attached.
    glBindBuffer(GL_ARRAY_BUFFER, buffer());
    if (packed_.size() > capacity_) {
        while (capacity_ < packed_.size()) capacity_ *= 2;
    }
    // A fresh store each frame, so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(packed_.size() * sizeof(Instance)), packed_.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace bus::sdl
