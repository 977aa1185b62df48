// The sun's one shadow map: a depth texture rendered from the sun over a square round the
// camera's target, sampled with comparison by the lit shader.
#pragma once
#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace bus::sdl {

class ShadowMap {
public:
    ~ShadowMap() { Release(); }
    bool Ensure(int size);
    void Release();
    // Towards the sun, from high at day (dusk 0) to low at dusk (1). Its heading never changes, so
    // a wall turned from it stays in the shade all day.
    static glm::vec3 SunDirection(float dusk);
    // The sun's view-projection covering `halfSize` metres round `centre`.
    static glm::mat4 SunViewProj(glm::vec3 centre, glm::vec3 sunDir, float halfSize, int mapSize);

    GLuint framebuffer() const { return fbo_; }
    GLuint texture() const { return depth_; }
    int size() const { return size_; }

private:
    GLuint fbo_ = 0, depth_ = 0;
    int size_ = 0;
};

}  // namespace bus::sdl
