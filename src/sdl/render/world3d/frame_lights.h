// The lights a frame shades with: the scene's shown Light components (headlights, street lamps)
// and beams for a driven bus whose headlight flags are on without lamps of its own, the nearest
// to the camera first, at most kMaxLights (the shader's bound).
#pragma once
#include <array>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace bus {
class GameObject;
class Light;
}  // namespace bus

namespace bus::sdl {

constexpr int kMaxLights = 12;

struct FrameLights {
    int count = 0;
    std::array<glm::vec4, kMaxLights> position{};  // xyz, w range
    std::array<glm::vec4, kMaxLights> direction{}; // xyz, w cosine of the half angle (-1 all round)
    std::array<glm::vec3, kMaxLights> colour{};    // linear, times intensity
};

// Whether any of the lights reaches into the box (a spot light counted as all round).
bool LightsReach(const FrameLights& lights, glm::vec3 boxMin, glm::vec3 boxMax);

// `strength` scales every light (0 by day: lamps are drawn but light nothing).
void GatherLights(const std::vector<const Light*>& lights, const GameObject* drivenBus, glm::vec3 camera,
                  float strength, FrameLights& out);

}  // namespace bus::sdl
