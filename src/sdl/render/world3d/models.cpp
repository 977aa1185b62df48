// Plain stand-in models made of boxes, with every part the renderer moves, until the detailed
// generators replace this file.
#include "sdl/render/world3d/models.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace bus::sdl {

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

void Quad(MeshData& m, glm::vec3 p0, glm::vec3 u, glm::vec3 v, Rgb c, Material mat) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    const glm::vec3 pts[4] = {p0, p0 + u, p0 + u + v, p0 + v};
    const float lu = glm::length(u), lv = glm::length(v);
    const glm::vec2 uvs[4] = {{0, 0}, {lu, 0}, {lu, lv}, {0, lv}};
    for (int i = 0; i < 4; ++i) {
        MeshVertex vx;
        vx.position = pts[i];
        vx.normal = n;
        vx.colour[0] = c.r;
        vx.colour[1] = c.g;
        vx.colour[2] = c.b;
        vx.uv = uvs[i];
        vx.material = static_cast<std::uint8_t>(mat);
        m.vertices.push_back(vx);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

void Box(MeshData& m, glm::vec3 lo, glm::vec3 hi, Rgb c, Material mat) {
    const glm::vec3 d = hi - lo, X{d.x, 0, 0}, Y{0, d.y, 0}, Z{0, 0, d.z};
    Quad(m, lo, Z, Y, c, mat);                  // -x
    Quad(m, lo + X + Z, -Z, Y, c, mat);         // +x
    Quad(m, lo + X, -X, Y, c, mat);             // -z
    Quad(m, lo + Z, X, Y, c, mat);              // +z
    Quad(m, lo + Y, Z, X, c, mat);              // top
    Quad(m, lo, X, Z, c, mat);                  // bottom
}

ModelPart& Part(Model& model, PartRole role) {
    model.parts.push_back({});
    model.parts.back().role = role;
    return model.parts.back();
}

void Bound(Model& model) {
    model.boundsMin = glm::vec3(1e9f);
    model.boundsMax = glm::vec3(-1e9f);
    for (const ModelPart& p : model.parts)
        for (const MeshVertex& v : p.mesh.vertices) {
            model.boundsMin = glm::min(model.boundsMin, v.position);
            model.boundsMax = glm::max(model.boundsMax, v.position);
        }
}

// A vehicle body with wheels and lamps: shared by the bus and the cars.
Model Vehicle(float width, float height, float length, const float* axles, int axleCount, float radius, Rgb tyre,
              int doors) {
    Model model;
    const float hw = width / 2, hl = length / 2;
    ModelPart& body = Part(model, PartRole::Body);
    Box(body.mesh, {-hw, radius * 0.6f, -hl}, {hw, height, hl}, {255, 255, 255}, Material::Paint);
    Box(body.mesh, {-hw - 0.01f, height * 0.55f, -hl + 0.6f}, {hw + 0.01f, height * 0.85f, hl - 0.4f}, {30, 40, 50},
        Material::Glass);
    for (int a = 0; a < axleCount; ++a)
        for (int side = 0; side < 2; ++side) {
            ModelPart& w = Part(model, PartRole::Wheel);
            const float x = side ? hw - 0.15f : -hw + 0.15f;
            w.pivot = {x, radius, axles[a]};
            w.slot = a * 2 + side;
            w.steers = a == 0;
            Box(w.mesh, w.pivot - glm::vec3(0.16f, radius, radius), w.pivot + glm::vec3(0.16f, radius, radius),
                {tyre.r, tyre.g, tyre.b}, Material::Tyre);
        }
    for (int d = 0; d < doors; ++d) {
        ModelPart& door = Part(model, PartRole::Door);
        door.slot = d;
        const float z = hl - 1.2f - d * (length - 2.4f) / std::max(1, doors - 1);
        Box(door.mesh, {hw, radius, z - 0.6f}, {hw + 0.04f, height * 0.9f, z + 0.6f}, {40, 44, 50}, Material::Glass);
    }
    Box(Part(model, PartRole::HeadLight).mesh, {-hw + 0.2f, radius + 0.3f, hl}, {hw - 0.2f, radius + 0.5f, hl + 0.04f},
        {255, 244, 214}, Material::Lamp);
    Box(Part(model, PartRole::TailLight).mesh, {-hw + 0.1f, radius + 0.6f, -hl - 0.04f}, {hw - 0.1f, radius + 0.8f, -hl},
        {200, 30, 24}, Material::Lamp);
    Box(Part(model, PartRole::BrakeLight).mesh, {-hw + 0.1f, radius + 0.3f, -hl - 0.04f},
        {hw - 0.1f, radius + 0.5f, -hl}, {255, 40, 30}, Material::Lamp);
    Box(Part(model, PartRole::IndicatorLeft).mesh, {-hw - 0.04f, radius + 0.3f, hl - 0.3f}, {-hw, radius + 0.5f, hl},
        {255, 160, 20}, Material::Lamp);
    Box(Part(model, PartRole::IndicatorRight).mesh, {hw, radius + 0.3f, hl - 0.3f}, {hw + 0.04f, radius + 0.5f, hl},
        {255, 160, 20}, Material::Lamp);
    Bound(model);
    return model;
}

}  // namespace

Model BuildBusModel(const BusShape& shape, const WheelStyle& wheel) {
    return Vehicle(shape.width, shape.height, shape.length, shape.axles, shape.axleCount, shape.wheelRadius,
                   {wheel.tyre.r, wheel.tyre.g, wheel.tyre.b}, shape.doors);
}

Model BuildCarModel(CarKind kind, glm::vec3 size) {
    const float axles[2] = {size.z * 0.32f, -size.z * 0.32f};
    return Vehicle(size.x, kind == CarKind::Van ? size.y : size.y * 0.9f, size.z, axles, 2, 0.33f, {30, 30, 32}, 0);
}

Model BuildPersonModel() {
    Model model;
    Box(Part(model, PartRole::Head).mesh, {-0.11f, 1.5f, -0.11f}, {0.11f, 1.75f, 0.11f}, {224, 182, 150},
        Material::Plain);
    Box(Part(model, PartRole::Torso).mesh, {-0.2f, 0.9f, -0.12f}, {0.2f, 1.5f, 0.12f}, {255, 255, 255},
        Material::Paint);
    for (PartRole role : {PartRole::LegLeft, PartRole::LegRight}) {
        ModelPart& leg = Part(model, role);
        const float x = role == PartRole::LegLeft ? -0.1f : 0.1f;
        leg.pivot = {x, 0.9f, 0};
        Box(leg.mesh, {x - 0.08f, 0, -0.08f}, {x + 0.08f, 0.9f, 0.08f}, {50, 54, 70}, Material::Plain);
    }
    for (PartRole role : {PartRole::ArmLeft, PartRole::ArmRight}) {
        ModelPart& arm = Part(model, role);
        const float x = role == PartRole::ArmLeft ? -0.26f : 0.26f;
        arm.pivot = {x, 1.45f, 0};
        Box(arm.mesh, {x - 0.06f, 0.9f, -0.06f}, {x + 0.06f, 1.45f, 0.06f}, {255, 255, 255}, Material::Paint);
    }
    Bound(model);
    return model;
}

Model BuildTreeModel() {
    Model model;
    ModelPart& p = Part(model, PartRole::Body);
    Box(p.mesh, {-0.2f, 0, -0.2f}, {0.2f, 3, 0.2f}, {96, 70, 48}, Material::Plain);
    Box(p.mesh, {-1.8f, 2.5f, -1.8f}, {1.8f, 7, 1.8f}, {60, 112, 52}, Material::Plain);
    Bound(model);
    return model;
}

Model BuildPropModel(Look look, int, glm::vec3 size) {
    Model model;
    const float hx = std::max(size.x, 0.3f) / 2, hz = std::max(size.z, 0.3f) / 2;
    switch (look) {
        case Look::Hidden:
        case Look::Zone: return model;
        case Look::Signal: {
            Box(Part(model, PartRole::Body).mesh, {-0.1f, 0, -0.1f}, {0.1f, 3, 0.1f}, {40, 42, 46}, Material::Plain);
            const PartRole roles[3] = {PartRole::SignalRed, PartRole::SignalAmber, PartRole::SignalGreen};
            const Rgb colours[3] = {{230, 30, 30}, {240, 170, 20}, {30, 210, 80}};
            for (int i = 0; i < 3; ++i)
                Box(Part(model, roles[i]).mesh, {-0.15f, 3.6f - i * 0.3f, 0.1f}, {0.15f, 3.85f - i * 0.3f, 0.2f},
                    colours[i], Material::Lamp);
            break;
        }
        case Look::StreetLight:
            Box(Part(model, PartRole::Body).mesh, {-0.08f, 0, -0.08f}, {0.08f, 6, 0.08f}, {70, 72, 76},
                Material::Plain);
            Box(Part(model, PartRole::StreetLamp).mesh, {-0.3f, 5.8f, -0.3f}, {0.3f, 6.1f, 0.3f}, {255, 236, 190},
                Material::Lamp);
            break;
        case Look::Barrier: {
            ModelPart& boom = Part(model, PartRole::Boom);
            boom.pivot = {hx, 1, 0};
            boom.axis = {0, 0, 1};
            Box(boom.mesh, {-hx, 0.9f, -0.08f}, {hx, 1.1f, 0.08f}, {230, 40, 40}, Material::Plain);
            Box(Part(model, PartRole::Body).mesh, {hx - 0.2f, 0, -0.2f}, {hx + 0.2f, 1.2f, 0.2f}, {40, 42, 46},
                Material::Plain);
            break;
        }
        case Look::SpeedSign:
        case Look::SpeedCamera:
            Box(Part(model, PartRole::Body).mesh, {-0.05f, 0, -0.05f}, {0.05f, 2.4f, 0.05f}, {90, 92, 96},
                Material::Plain);
            Box(model.parts.back().mesh, {-0.35f, 2.2f, -0.03f}, {0.35f, 2.9f, 0.03f}, {235, 235, 235},
                Material::Plain);
            break;
        default: {
            // Bays and plazas: a low slab in the object's colour with a post at a corner.
            ModelPart& p = Part(model, PartRole::Body);
            Box(p.mesh, {-hx, 0, -hz}, {hx, 0.06f, hz}, {200, 200, 200}, Material::Paint);
            Box(p.mesh, {hx - 0.1f, 0, hz - 0.1f}, {hx + 0.1f, 2.6f, hz + 0.1f}, {60, 62, 66}, Material::Plain);
            break;
        }
    }
    Bound(model);
    return model;
}

Model BuildCabModel(const BusShape& shape, char) {
    Model model;
    const float hw = shape.width / 2, front = shape.length / 2;
    ModelPart& dash = Part(model, PartRole::Body);
    Box(dash.mesh, {-hw, 0.9f, front - 1.1f}, {hw, 1.55f, front - 0.2f}, {44, 46, 50}, Material::Plain);
    Box(dash.mesh, {-hw, 1.55f, front - 0.3f}, {-hw + 0.15f, shape.height, front - 0.15f}, {44, 46, 50},
        Material::Plain);
    Box(dash.mesh, {hw - 0.15f, 1.55f, front - 0.3f}, {hw, shape.height, front - 0.15f}, {44, 46, 50},
        Material::Plain);
    ModelPart& wheel = Part(model, PartRole::SteeringWheel);
    wheel.pivot = {-0.7f, 1.75f, front - 1.3f};
    wheel.axis = glm::normalize(glm::vec3(0, 0.5f, 1));
    Box(wheel.mesh, wheel.pivot - glm::vec3(0.22f, 0.03f, 0.03f), wheel.pivot + glm::vec3(0.22f, 0.03f, 0.03f),
        {20, 20, 22}, Material::Plain);
    Box(wheel.mesh, wheel.pivot - glm::vec3(0.03f, 0.22f, 0.03f), wheel.pivot + glm::vec3(0.03f, 0.22f, 0.03f),
        {20, 20, 22}, Material::Plain);
    Bound(model);
    return model;
}

}  // namespace bus::sdl
