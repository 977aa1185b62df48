#include "sdl/render/world3d/route_ribbon.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/anim/line_renderer.h"
#include "platform/core/game_object.h"
#include "sdl/render/safe_palette.h"
#include "sdl/render/ui_style.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

namespace {

// The roads are flat at the ground (the line's own heights are where it was placed above them).
constexpr float kAboveRoad = 0.09f;  // over the markings, under the kerbs

void Put(MeshData& m, glm::vec3 p, glm::vec3 n, SDL_Color c, float glow) {
    MeshVertex v;
    v.position = p;
    v.normal = n;
    v.colour[0] = c.r;
    v.colour[1] = c.g;
    v.colour[2] = c.b;
    v.uv = {glow, 0};
    v.material = static_cast<std::uint8_t>(Material::Marking);
    m.vertices.push_back(v);
}

void Quad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n, SDL_Color colour) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (glm::vec3 p : {a, b, c, d}) Put(m, p, n, colour, 0);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

}  // namespace

void RouteRibbon::Update(const FrameView& frame, double time, GLuint instanceBuffer) {
    mesh_.Clear();
    const LineRenderer* line = frame.route;
    if (line && line->shown() && line->positionCount() >= 2) {
        const SDL_Color c = Shown(ToSdl(line->color));
        const float half = std::max(line->width, 0.3f) / 2;
        const auto& pts = line->positions();
        for (std::size_t i = 1; i < pts.size(); ++i) {
            const glm::vec3 a{pts[i - 1].x, kAboveRoad, pts[i - 1].z};
            const glm::vec3 b{pts[i].x, kAboveRoad, pts[i].z};
            glm::vec3 d = b - a;
            d.y = 0;
            if (glm::length(d) < 1e-3f) continue;
            d = glm::normalize(d);
            const glm::vec3 right = glm::vec3(d.z, 0, -d.x) * half;
            // Outward (up) is cross(b - a, c - a) for a, b, c in this order.
            Quad(mesh_, a + right, a - right, b - right, b + right, {0, 1, 0}, c);
        }
    }
    // Once the bus is at the stop the post has done its work and would only stand in the view.
    bool arrived = false;
    if (frame.cameraTarget) {
        const Vec3 bus = frame.cameraTarget->position();
        arrived = std::hypot(bus.x - frame.marker.x, bus.z - frame.marker.z) < kArrivedMetres;
    }
    if (frame.hasMarker && !arrived) {
        // A tall thin post of light, pulsing, seen over the roofs from down the street.
        const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(time * 4.0));
        const glm::vec3 at{frame.marker.x, 0, frame.marker.z};
        const float r = 0.35f + 0.15f * pulse, h = 14;
        const SDL_Color c = style::kAccent;
        const glm::vec3 x{r, 0, 0}, z{0, 0, r}, up{0, h, 0};
        Quad(mesh_, at - x - z, at - x + z, at - x + z + up, at - x - z + up, {-1, 0, 0}, c);
        Quad(mesh_, at + x + z, at + x - z, at + x - z + up, at + x + z + up, {1, 0, 0}, c);
        Quad(mesh_, at + x - z, at - x - z, at - x - z + up, at + x - z + up, {0, 0, -1}, c);
        Quad(mesh_, at - x + z, at + x + z, at + x + z + up, at - x + z + up, {0, 0, 1}, c);
    }
    if (!mesh_.empty()) gpu_.Upload(mesh_, instanceBuffer);
}

bool RouteRibbon::Draw(GLuint instanceBuffer) const {
    if (mesh_.empty()) return false;
    gpu_.Bind(instanceBuffer, 0);
    GpuMesh::Draw(0, static_cast<std::uint32_t>(mesh_.indices.size()), 1);
    return true;
}

}  // namespace bus::sdl
