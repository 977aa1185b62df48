/*
 * Generates models from simple solids, in metres. The builders add parts, fill each one's mesh
 * through a MeshWriter and call FinishBounds last, once all vertices exist. Vertices are written
 * in the model's own space, not relative to a part's pivot, so a part at rest needs no offset.
 */
#include "sdl/render/world3d/models.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "sdl/render/world3d/model_mesh.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

namespace modelmesh {

// Adding a part may move those already in m.parts, so callers finish with one returned reference
// before asking for the next.
ModelPart& AddPart(Model& m, PartRole role, glm::vec3 pivot, int slot) {
    ModelPart& p = m.parts.emplace_back();
    p.role = role;
    p.pivot = pivot;
    p.slot = slot;
    return p;
}

void AddWheel(Model& m, const WheelPlace& s, const WheelStyle& style) {
    ModelPart& part = AddPart(m, PartRole::Wheel, s.centre, s.slot);
    part.steers = s.steers;
    part.onRear = s.onRear;
    MeshWriter w(part.mesh);
    const float out = s.outerIsPlusX ? 1.0f : -1.0f;
    w.Style(style.tyre, Material::Tyre);
    // A treaded tyre's blocks stand out of a slightly smaller drum, so both reach the ground.
    constexpr float kBlock = 0.02f;
    // The cylinder takes half its length, hence width / 2. With a tread, a radius of 0.4 gives a
    // drum of 0.385.
    w.Cylinder(s.centre, {1, 0, 0}, style.tread ? s.radius - kBlock * 0.75f : s.radius, s.width / 2, 14);
    if (style.tread) {
        for (int i = 0; i < 10; ++i) {
            // Ten blocks stand 36 degrees apart, each a bar across 84% of the tyre's width, with
            // dir pointing straight out from the axle.
            const float a = 6.2831853f * i / 10;
            const glm::vec3 dir{0, std::cos(a), std::sin(a)};
            const glm::vec3 at = s.centre + dir * (s.radius - kBlock);
            w.Bar(at - glm::vec3{s.width * 0.42f, 0, 0}, at + glm::vec3{s.width * 0.42f, 0, 0}, dir, 0.05f, kBlock);
        }
    }
    // The rim and its hub are flat faces just out of the tyre's: their edges, a centimetre or two
    // wide, would cost more triangles than all the rest of the wheel and never show.
    const float rimR = s.radius * std::clamp(style.rimSize, 0.1f, 0.95f);
    const glm::vec3 outward{out, 0, 0};
    w.Style(style.rim, Material::Plain);
    // The rim stands 24 mm out from the tyre's side and the hub 42 mm, so the flat faces do not
    // share a plane and flicker.
    w.Disc(s.centre + outward * (s.width / 2 + 0.024f), outward, rimR, 14);
    w.Style(Darken(style.rim, 0.4f), Material::Plain);
    w.Disc(s.centre + outward * (s.width / 2 + 0.042f), outward, s.radius * 0.16f, 8);
}

void AddLamp(Model& m, PartRole role, glm::vec3 lo, glm::vec3 hi, SDL_Color colour, bool onRear) {
    // Lamps that light together share one part: fewer parts, fewer draws.
    ModelPart* part = nullptr;
    for (ModelPart& p : m.parts)
        if (p.role == role && p.onRear == onRear) part = &p;
    // The key is the role together with onRear, so lamps of one role on the two sections of a bus
    // stay in separate parts.
    if (!part) {
        part = &AddPart(m, role);
        part->onRear = onRear;
    }
    MeshWriter w(part->mesh);
    w.Style(colour, Material::Lamp);
    w.Box(lo, hi);
    // The middle is worked out again over all the part's vertices after each box, so it shifts as
    // lamps join: a first lamp centred at x -0.9 puts it there, and a matching one at 0.9 brings
    // it to 0. The box must be written first, since front() needs a vertex.
    glm::vec3 a = part->mesh.vertices.front().position, b = a;
    for (const MeshVertex& v : part->mesh.vertices) {
        a = glm::min(a, v.position);
        b = glm::max(b, v.position);
    }
    part->pivot = (a + b) * 0.5f;
}

void FinishBounds(Model& m) {
    bool any = false;
    glm::vec3 lo(0), hi(0);
    for (const ModelPart& p : m.parts) {
        for (const MeshVertex& v : p.mesh.vertices) {
            // The first vertex replaces the zeros instead of being compared with them; otherwise a
            // model lying wholly between y 1 and 2 would get bounds stretched down to the origin.
            lo = any ? glm::min(lo, v.position) : v.position;
            hi = any ? glm::max(hi, v.position) : v.position;
            any = true;
        }
    }
    m.boundsMin = lo;
    m.boundsMax = hi;
}

}  // namespace modelmesh

using namespace modelmesh;

// Builds a standing figure 1.75 m tall with its soles at y 0, facing +z. Each limb is a part of
// its own with its pivot at the joint, hips at 0.9 and shoulders at 1.4, so it can swing there.
// Clothes are Paint and take the instance's tint, while skin, hair and shoes are Plain and keep
// their colour.
Model BuildPersonModel() {
    // White-ish clothes (the instance tint colours them), legs a shade darker than the shirt.
    constexpr SDL_Color kShirt{240, 240, 240, 255}, kTrousers{170, 172, 178, 255};
    constexpr SDL_Color kSkin{226, 182, 150, 255}, kHair{70, 50, 38, 255}, kShoe{40, 36, 34, 255};
    Model m;
    {
        ModelPart& torso = AddPart(m, PartRole::Torso, {0, 0.9f, 0});
        MeshWriter w(torso.mesh);
        w.Style(kShirt, Material::Paint);
        w.Box({-0.2f, 0.88f, -0.11f}, {0.2f, 1.44f, 0.11f});
        w.Style(kSkin, Material::Plain);
        w.Box({-0.05f, 1.44f, -0.05f}, {0.05f, 1.52f, 0.05f});  // neck
    }
    {
        ModelPart& head = AddPart(m, PartRole::Head, {0, 1.52f, 0});
        MeshWriter w(head.mesh);
        w.Style(kSkin, Material::Plain);
        // Centred at 1.63 with a half height of 0.11, the head spans 1.52 to 1.74 and so starts
        // where the neck ends.
        w.Cylinder({0, 1.63f, 0}, {0, 1, 0}, 0.1f, 0.11f, 8);
        w.Style(kHair, Material::Plain);
        w.Box({-0.105f, 1.66f, -0.11f}, {0.105f, 1.75f, 0.04f});  // hair on the back: it faces +z
    }
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;  // left is -x
        ModelPart& leg = AddPart(m, side == 0 ? PartRole::LegLeft : PartRole::LegRight, {s * 0.1f, 0.9f, 0});
        MeshWriter lw(leg.mesh);
        lw.Style(kTrousers, Material::Paint);
        // Each leg covers 0.02 to 0.18 m from the middle, leaving a 4 cm gap between the two.
        lw.Box({s * 0.1f - 0.08f, 0.08f, -0.08f}, {s * 0.1f + 0.08f, 0.9f, 0.08f});
        lw.Style(kShoe, Material::Plain);
        // The shoe reaches 0.15 m forward but only 0.08 m back, which makes the toes point to +z.
        lw.Box({s * 0.1f - 0.07f, 0, -0.08f}, {s * 0.1f + 0.07f, 0.08f, 0.15f});
        ModelPart& arm = AddPart(m, side == 0 ? PartRole::ArmLeft : PartRole::ArmRight, {s * 0.26f, 1.4f, 0});
        MeshWriter aw(arm.mesh);
        aw.Style(kShirt, Material::Paint);
        // The sleeve's inner side is at 0.205 m, just clear of the torso's side at 0.2, so the
        // faces do not overlap.
        aw.Box({s * 0.26f - 0.055f, 0.86f, -0.055f}, {s * 0.26f + 0.055f, 1.42f, 0.055f});
        aw.Style(kSkin, Material::Plain);
        aw.Box({s * 0.26f - 0.045f, 0.74f, -0.045f}, {s * 0.26f + 0.045f, 0.86f, 0.045f});
    }
    FinishBounds(m);
    return m;
}

Model BuildTreeModel() {
    Model m;
    ModelPart& body = AddPart(m, PartRole::Body);
    MeshWriter w(body.mesh);
    w.Style({96, 72, 52, 255}, Material::Plain);
    // The trunk runs from the ground to 2.6 m, ending inside the lowest cone, which starts at 1.8.
    w.Cylinder({0, 1.3f, 0}, {0, 1, 0}, 0.22f, 1.3f, 6);
    const SDL_Color greens[3] = {{50, 92, 48, 255}, {60, 108, 54, 255}, {74, 124, 64, 255}};
    // Each cone starts below the tip of the one under it, so no gap shows: the first ends at 4.6
    // and the second starts at 3.2. The last tip is at 7 m.
    const float base[3] = {1.8f, 3.2f, 4.5f}, radius[3] = {2.3f, 1.8f, 1.15f}, height[3] = {2.8f, 2.4f, 2.5f};
    for (int i = 0; i < 3; ++i) {
        w.Style(greens[i], Material::Plain);
        w.Cone({0, base[i], 0}, radius[i], height[i], 8);
    }
    FinishBounds(m);
    return m;
}

}  // namespace bus::sdl
