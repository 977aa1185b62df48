/*
 * Picks the lights that shade a frame. GatherLights scores each shown light and hands it to Offer,
 * which keeps a fixed table of 64 candidates on the stack. It adds a pair of made-up beams when
 * the driven bus has its beam flags on but shows no lamp, then sorts the table and copies the
 * lowest scores into the FrameLights. LightsReach can then test that result against a box.
 */
#include "sdl/render/world3d/frame_lights.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/anim/light.h"
#include "platform/core/game_object.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus::sdl {

namespace {

struct Candidate {
    float score = 0;  // lower first
    glm::vec4 position, direction;
    glm::vec3 colour;
};

constexpr int kCandidates = 64;

// Once the table is full, a newcomer replaces the highest-scoring entry only if its own score is
// lower, so the 64 lowest stay without any allocation.
void Offer(std::array<Candidate, kCandidates>& c, int& n, const Candidate& x) {
    if (n < kCandidates) {
        c[static_cast<std::size_t>(n++)] = x;
        return;
    }
    auto worst = std::max_element(c.begin(), c.end(), [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    if (x.score < worst->score) *worst = x;
}

// Squaring each channel approximates the step from sRGB to linear light: 0.5 becomes 0.25 before k
// scales it.
glm::vec3 Linear(Color c, float k) {
    return glm::vec3(c.r * c.r, c.g * c.g, c.b * c.b) * k;
}

bool BelongsTo(const GameObject& o, const GameObject* root) {
    for (const GameObject* g = &o; g; g = g->parent())
        if (g == root) return true;
    return false;
}

}  // namespace

void GatherLights(const std::vector<const Light*>& lights, const GameObject* drivenBus, glm::vec3 camera,
                  float strength, FrameLights& out) {
    out.count = 0;
    // The count is zeroed before this return, so a frame by day keeps none of the previous frame's
    // lights.
    if (strength <= 0.01f) return;
    std::array<Candidate, kCandidates> c;
    int n = 0;
    bool busHasLamps = false;
    for (const Light* light : lights) {
        if (!light->shown()) continue;
        const GameObject& o = light->gameObject();
        const Vec3 p = o.position(), f = o.forward();
        const bool ofBus = drivenBus && BelongsTo(o, drivenBus);
        busHasLamps = busHasLamps || ofBus;
        Candidate x;
        const float range = std::max(light->range, 1.0f) * 1.3f;
        x.position = {p.x, p.y, p.z, range};
        // spotAngle is the full cone, so 90 degrees stores the cosine of 45, about 0.71.
        x.direction = {f.x, f.y, f.z, std::cos(std::clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f * kDeg2Rad)};
        x.colour = Linear(light->color, light->intensity * strength * 1.6f);
        // The driven bus's own lamps always make the cut.
        x.score = ofBus ? -1.0f : glm::length(glm::vec3(p.x, p.y, p.z) - camera) - range;
        Offer(c, n, x);
    }
    // Hidden lamps were skipped above and do not count here, so a bus whose lamps are all hidden
    // still gets beams from its flags.
    if (drivenBus && !busHasLamps) {
        if (const auto* v = drivenBus->GetComponent<VehicleController>(); v && (v->lowBeam || v->highBeam)) {
            const Vec3 p = drivenBus->position(), f = drivenBus->forward(), r = drivenBus->right();
            for (float side : {-1.0f, 1.0f}) {
                // For a width of 2.5 the lamps sit 0.85 m either side of the middle, 1 m up.
                const Vec3 lamp = p + f * (v->length / 2) + r * (side * (v->width / 2 - 0.4f)) + Vec3{0, 1, 0};
                const Vec3 aim = (f + Vec3{0, -0.12f, 0}).Normalized();
                Candidate x;
                x.position = {lamp.x, lamp.y, lamp.z, v->highBeam ? 100.0f : 60.0f};
                x.direction = {aim.x, aim.y, aim.z, std::cos((v->highBeam ? 37.5f : 50.0f) * kDeg2Rad)};
                x.colour = glm::vec3(1.0f, 0.92f, 0.75f) * (v->highBeam ? 2.6f : 2.0f) * strength;
                x.score = -1;
                Offer(c, n, x);
            }
        }
    }
    // Only the first n slots have been filled, so the sort must stop there.
    std::sort(c.begin(), c.begin() + n, [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    out.count = std::min(n, kMaxLights);
    for (int i = 0; i < out.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out.position[k] = c[k].position;
        out.direction[k] = c[k].direction;
        out.colour[k] = c[k].colour;
    }
}

bool LightsReach(const FrameLights& lights, glm::vec3 boxMin, glm::vec3 boxMax) {
    for (int i = 0; i < lights.count; ++i) {
        const glm::vec4 p = lights.position[static_cast<std::size_t>(i)];
        // Clamping the light's position to the box gives the box's closest point; a light inside
        // the box is its own closest point, at distance 0.
        const glm::vec3 nearest = glm::clamp(glm::vec3(p), boxMin, boxMax);
        if (glm::length(nearest - glm::vec3(p)) <= p.w) return true;
    }
    return false;
}

}  // namespace bus::sdl
