/*
 * Keeps one mesh in GPU buffers and draws it instanced. Upload records the vertex layout in a
 * vertex array, Bind selects that array and moves its per-instance attributes to a run of the
 * shared instance buffer, and Draw then issues a range of indices. Every call but empty needs the
 * GL context to be current.
 */
#include "sdl/render/world3d/gpu_mesh.h"

#include <cstddef>

namespace bus::sdl {

namespace {

void* At(std::size_t offset) { return reinterpret_cast<void*>(offset); }

// Changes whichever vertex array is bound, so the caller binds its own first. GL keeps the buffer
// bound at each pointer call, which is why the instance buffer is bound before them. An Instance
// is 96 bytes, so firstInstance 3 starts at byte 288.
void PointInstances(GLuint instanceBuffer, GLsizei firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const std::size_t base = static_cast<std::size_t>(firstInstance) * sizeof(Instance);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kModelAttr + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              At(base + offsetof(Instance, model) + c * sizeof(glm::vec4)));
    glVertexAttribPointer(kTintAttr, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), At(base + offsetof(Instance, tint)));
    glVertexAttribPointer(kExtraAttr, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), At(base + offsetof(Instance, extra)));
}

}  // namespace

void GpuMesh::Upload(const MeshData& mesh, GLuint instanceBuffer) {
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is part of the vertex array's state, so this must happen while vao_
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(kPositionAttr);
    glVertexAttribPointer(kPositionAttr, 3, GL_FLOAT, GL_FALSE, stride, At(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormalAttr);
    glVertexAttribPointer(kNormalAttr, 3, GL_FLOAT, GL_FALSE, stride, At(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kColourAttr);
    // GL_TRUE scales the bytes 0..255 to 0..1 for the shader.
    glVertexAttribPointer(kColourAttr, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, At(offsetof(MeshVertex, colour)));
    glEnableVertexAttribArray(kUvAttr);
    glVertexAttribPointer(kUvAttr, 2, GL_FLOAT, GL_FALSE, stride, At(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(kMaterialAttr);
    // The integer form keeps the material number whole; the plain call would turn it into a float.
    glVertexAttribIPointer(kMaterialAttr, 1, GL_UNSIGNED_BYTE, stride, At(offsetof(MeshVertex, material)));
    // A divisor of 1 advances these once per instance instead of once per vertex. It stays in the
    // vertex array, so Bind need not set it again.
    for (GLuint a = kModelAttr; a <= kExtraAttr; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    PointInstances(instanceBuffer, 0);
    glBindVertexArray(0);
    indexCount_ = static_cast<std::uint32_t>(mesh.indices.size());
}

void GpuMesh::Release() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    // Zeroed names make a second Release harmless and let Upload start afresh.
    vao_ = vbo_ = ibo_ = 0;
    indexCount_ = 0;
}

void GpuMesh::Bind(GLuint instanceBuffer, GLsizei firstInstance) const {
    glBindVertexArray(vao_);
    PointInstances(instanceBuffer, firstInstance);
}

void GpuMesh::Draw(std::uint32_t firstIndex, std::uint32_t count, GLsizei instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            At(firstIndex * sizeof(std::uint32_t)), instances);
}

}  // namespace bus::sdl
