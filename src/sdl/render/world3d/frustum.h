// The six planes of a view-projection, for throwing away what the camera cannot see.
#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace bus::sdl {

struct Frustum {
    glm::vec4 planes[6];

    static Frustum Of(const glm::mat4& viewProj) {
        Frustum f;
        const glm::mat4 m = glm::transpose(viewProj);  // rows of the matrix as columns
        f.planes[0] = m[3] + m[0];
        f.planes[1] = m[3] - m[0];
        f.planes[2] = m[3] + m[1];
        f.planes[3] = m[3] - m[1];
        f.planes[4] = m[3] + m[2];
        f.planes[5] = m[3] - m[2];
        for (glm::vec4& p : f.planes) p /= glm::length(glm::vec3(p));
        return f;
    }
    bool Sees(glm::vec3 centre, float radius) const {
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

}  // namespace bus::sdl
