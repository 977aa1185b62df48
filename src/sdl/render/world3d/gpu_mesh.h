// A MeshData uploaded to the GPU: one vertex array with its vertex and index buffers, and the
// per-instance attributes (model matrix, tint, glow) read from a shared instance buffer at an
// offset chosen per draw, so every draw of the world is an instanced one.
#pragma once
#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "sdl/render/world3d/mesh_data.h"

namespace bus::sdl {

// One drawn copy of a mesh part, as the shaders read it.
struct Instance {
    glm::mat4 model{1};
    glm::vec4 tint{1};   // linear colour that Paint surfaces take; alpha unused
    glm::vec4 extra{0};  // x: glow of Lamp surfaces (0 off .. 1 full), y: a per-object seed 0..1
};

// Vertex attribute locations shared with the shaders.
enum AttributeLocation : GLuint {
    kPositionAttr = 0,
    kNormalAttr = 1,
    kColourAttr = 2,
    kUvAttr = 3,
    kMaterialAttr = 4,
    kModelAttr = 5,  // 5..8, one column each
    kTintAttr = 9,
    kExtraAttr = 10,
};

class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh() { Release(); }
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Replaces what was uploaded; the instance attributes read from `instanceBuffer`.
    void Upload(const MeshData& mesh, GLuint instanceBuffer);
    void Release();
    bool empty() const { return indexCount_ == 0; }

    // Binds the vertex array with the instance attributes starting `firstInstance` instances into
    // the instance buffer (GL 3.3 has no base instance for draws).
    void Bind(GLuint instanceBuffer, GLsizei firstInstance) const;
    // Draws `count` indices from `firstIndex` for `instances` instances; the mesh must be bound.
    static void Draw(std::uint32_t firstIndex, std::uint32_t count, GLsizei instances);

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::uint32_t indexCount_ = 0;
};

}  // namespace bus::sdl
