// What the driver sees of the cab: the dashboard across the front with the gear letter in 3D
// strokes, the steering wheel on its column, the windscreen pillars and the frame over the
// windscreen. Everything sits just before and below the driver's eye, so a camera there sees it
// at the bottom of the view.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "sdl/render/world3d/model_mesh.h"

namespace bus::sdl {

namespace {

using namespace modelmesh;

constexpr SDL_Color kDash{54, 56, 60, 255};
constexpr SDL_Color kDashTop{40, 42, 46, 255};
constexpr SDL_Color kWheel{30, 30, 32, 255};
constexpr SDL_Color kLetter{120, 230, 140, 255};

}  // namespace

Model BuildCabModel(const BusShape& shape, char gear, glm::vec3 eye) {
    const float hx = std::max(shape.width, 1.0f) / 2, screen = eye.z + 0.7f;  // the windscreen
    const float h = std::max(shape.height, eye.y + 0.5f);
    const float seatX = eye.x, dashTop = eye.y - 0.32f;
    Model m;
    m.parts.reserve(4);
    {
        ModelPart& body = AddPart(m, PartRole::Body);
        MeshWriter w(body.mesh);
        // The dashboard: a raised binnacle before the driver, lower across the rest.
        w.Style(kDash, Material::Plain);
        w.Box({-hx + 0.06f, dashTop - 0.45f, screen - 0.32f}, {seatX + 0.5f, dashTop, screen - 0.04f});
        w.Box({seatX + 0.5f, dashTop - 0.5f, screen - 0.3f}, {hx - 0.06f, dashTop - 0.1f, screen - 0.04f});
        w.Style(kDashTop, Material::Plain);
        w.Box({seatX - 0.3f, dashTop, screen - 0.34f}, {seatX + 0.3f, dashTop + 0.07f, screen - 0.22f});  // the instruments' hood
        // The gear display on the instruments, seen over the wheel's rim: a dark face and the
        // letter standing on it.
        const glm::vec3 at{seatX + 0.2f, dashTop + 0.17f, screen - 0.3f};
        const glm::vec3 face = glm::normalize(glm::vec3{0, 0.45f, -1});
        w.Style({16, 18, 20, 255}, Material::Plain);
        w.Box({at.x - 0.045f, dashTop + 0.07f, at.z - 0.01f}, {at.x + 0.045f, at.y + 0.05f, at.z + 0.03f});
        w.Style(kLetter, Material::Lamp);
        const char letter[2] = {gear == 'D' || gear == 'N' || gear == 'R' || gear == 'P' ? gear : 'N', 0};
        WriteStrokeText(w, letter, at + glm::vec3{0, 0, -0.012f}, face, {0, 1, 0}, 0.065f, 0.006f);
        // Slim windscreen pillars at the corners and the frame along the top, high enough to
        // leave the driver the road.
        const float top0 = std::max(h - 0.35f, eye.y + 0.4f), top1 = top0 + 0.25f;
        w.Style({50, 52, 56, 255}, Material::Plain);
        for (float side : {-1.0f, 1.0f}) {
            const float a = side * (hx - 0.01f), b = side * (hx - 0.07f);
            w.Box({std::min(a, b), dashTop - 0.3f, screen - 0.06f}, {std::max(a, b), top1, screen});
        }
        w.Box({-hx + 0.01f, top0, screen - 0.12f}, {hx - 0.01f, top1, screen});
    }
    // The steering wheel leans back toward the driver; it turns about its column.
    const glm::vec3 axis = glm::normalize(glm::vec3{0, 0.8f, -0.6f});
    const glm::vec3 hub{seatX, dashTop - 0.02f, screen - 0.5f};
    {
        MeshWriter w(m.parts[0].mesh);  // the column, from the dash down to the hub
        w.Style(kWheel, Material::Plain);
        w.Cylinder(hub - axis * 0.22f, axis, 0.035f, 0.2f, 6);
    }
    ModelPart& wheel = AddPart(m, PartRole::SteeringWheel, hub);
    wheel.axis = axis;
    MeshWriter w(wheel.mesh);
    w.Style(kWheel, Material::Plain);
    const glm::vec3 e1{1, 0, 0}, e2 = glm::cross(axis, e1);  // the wheel's plane
    constexpr float kRadius = 0.24f;
    constexpr int kRim = 14;
    for (int i = 0; i < kRim; ++i) {
        const float a0 = 6.2831853f * i / kRim, a1 = 6.2831853f * (i + 1) / kRim;
        const glm::vec3 p0 = hub + (e1 * std::cos(a0) + e2 * std::sin(a0)) * kRadius;
        const glm::vec3 p1 = hub + (e1 * std::cos(a1) + e2 * std::sin(a1)) * kRadius;
        w.Bar(p0, p1, axis, 0.035f, 0.03f);
    }
    for (float a : {0.0f, 3.1415927f, 1.5707963f}) {  // three spokes: right, left and down
        const glm::vec3 rim = hub + (e1 * std::cos(a) + e2 * std::sin(a)) * kRadius;
        w.Bar(hub, rim, axis, 0.03f, 0.02f);
    }
    w.Cylinder(hub + axis * 0.02f, axis, 0.06f, 0.03f, 10);
    FinishBounds(m);
    return m;
}

}  // namespace bus::sdl
