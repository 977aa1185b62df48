// The props of the scene objects, in the object's frame and fitted to its collider's size: a
// stop's bay, shelter and sign, a parking bay, a station, speed signs with their numbers,
// cameras, signals with their three lamps, toll plazas, barriers with their booms, street lamps,
// plain blocks and striped walls.
#include <algorithm>
#include <cmath>
#include <string>

#include "sdl/render/safe_palette.h"
#include "sdl/render/world3d/model_mesh.h"

namespace bus::sdl {

namespace {

using namespace modelmesh;

constexpr SDL_Color kYellow{236, 196, 40, 255};
constexpr SDL_Color kWhite{238, 238, 234, 255};
constexpr SDL_Color kRed{210, 40, 36, 255};
constexpr SDL_Color kMetal{112, 118, 124, 255};
constexpr SDL_Color kDark{36, 40, 46, 255};
constexpr float kPaintY = 0.08f;  // road paint of a prop lies just over the city's markings

// An outline on the ground (road paint) round a w x l rectangle; `sides` skips the front edge
// when false (a parking bay is open at its front).
void GroundOutline(MeshWriter& w, float hx, float hz, float t, bool front) {
    const float y = kPaintY;
    auto strip = [&](float x0, float z0, float x1, float z1) {
        w.Quad({x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, {0, 1, 0});
    };
    // The side strips run the full length and the end strips stop `t` short of each side, so the
    // corners are not painted twice at the same height.
    strip(-hx, -hz, -hx + t, hz);
    strip(hx - t, -hz, hx, hz);
    strip(-hx + t, -hz, hx - t, -hz + t);
    if (front) strip(-hx + t, hz - t, hx - t, hz);
}

void GroundText(MeshWriter& w, const char* text, float z, float height) {
    // The text faces up with the tops of its letters towards +z, so it reads upright to someone
    // looking along the object's forward direction.
    WriteStrokeText(w, text, {0, kPaintY, z}, {0, 1, 0}, {0, 0, 1}, height, 0.004f);
}

// The cylinder is placed by its middle and half its length, so it stands from the ground to `top`.
// The writer is left in the metal style: a caller sets its own before it draws on.
void Pole(MeshWriter& w, float x, float z, float top, float radius = 0.05f) {
    w.Style(kMetal, Material::Plain);
    w.Cylinder({x, top / 2, z}, {0, 1, 0}, radius, top / 2, 8);
}

Model Empty() { return {}; }

void StopBay(Model& m, glm::vec3 size) {
    // The collider's size is halved, since the model is centred on the object. The floor of 1 m
    // keeps a flat or missing size from folding the outline up.
    const float hx = std::max(size.x, 1.0f) / 2, hz = std::max(size.z, 1.0f) / 2;
    ModelPart& body = AddPart(m, PartRole::Body);
    MeshWriter w(body.mesh);
    w.Style(kYellow, Material::Marking);
    GroundOutline(w, hx, hz, 0.2f, true);
    // A zig-zag along the kerb side: no parking but the bus.
    for (float z = -hz + 0.4f; z + 1.2f <= hz - 0.4f; z += 1.2f) {
        // Counts the strokes to alternate their slant, so each starts at the x where the last one
        // ended. Starting 0.4 m in makes the quotient 0.33, 1.33, 2.33, well away from a half, so
        // float drift in `z` cannot flip the rounding. A bay 12 m long gets nine strokes, from
        // -5.6 to 5.2.
        const bool up = static_cast<int>(std::lround((z + hz) / 1.2f)) % 2 == 0;
        const float x0 = hx - (up ? 0.3f : 0.9f), x1 = hx - (up ? 0.9f : 0.3f);
        w.Bar({x0, kPaintY, z}, {x1, kPaintY, z + 1.2f}, {0, 1, 0}, 0.15f, 0.004f);
    }
    // The height is the least of a fixed limit, a quarter of the bay's length and what the width
    // leaves beside the zig-zag. A bay of 3 x 12 m gives min(1.6, 3, 1.4 / 2.6), about 0.54 m.
    GroundText(w, "BUS", 0, std::min({1.6f, hz * 0.5f, (2 * hx - 1.6f) / 2.6f}));
    // The shelter on the pavement beside the bay: glass back and sides, a roof, a bench.
    const float x0 = hx + 0.8f, x1 = hx + 2.2f;
    w.Style(kDark, Material::Plain);
    for (float x : {x0 + 0.05f, x1 - 0.05f})
        for (float z : {-1.95f, 1.95f}) w.Box({x - 0.05f, 0, z - 0.05f}, {x + 0.05f, 2.4f, z + 0.05f});
    w.Box({x0 - 0.1f, 2.4f, -2.1f}, {x1 + 0.1f, 2.55f, 2.1f});
    w.Style({150, 190, 220, 160}, Material::Glass);
    w.Box({x1 - 0.08f, 0.3f, -1.9f}, {x1 - 0.03f, 2.3f, 1.9f});
    // The side panes begin 0.6 m behind the shelter's bay side and no pane closes that side, so
    // people can step out to the bus.
    for (float z : {-1.95f, 1.95f}) w.Box({x0 + 0.6f, 0.3f, z - 0.025f}, {x1 - 0.1f, 2.3f, z + 0.025f});
    w.Style({120, 96, 70, 255}, Material::Plain);
    w.Box({x1 - 0.5f, 0.42f, -1.3f}, {x1 - 0.1f, 0.5f, 1.3f});
    for (float z : {-1.2f, 1.2f}) w.Box({x1 - 0.35f, 0, z - 0.04f}, {x1 - 0.25f, 0.42f, z + 0.04f});
    // The stop's sign on its pole, readable from both ways along the road.
    const float px = hx + 0.6f, pz = hz - 1.0f;
    Pole(w, px, pz, 3.1f);
    w.Style(kYellow, Material::Plain);
    w.Box({px - 0.32f, 2.5f, pz - 0.03f}, {px + 0.32f, 3.05f, pz + 0.03f});
    w.Style(kDark, Material::Plain);
    // Each text lies on its own face of the board, 0.03 m from the middle, with its normal
    // pointing outwards, so neither side reads mirrored.
    WriteStrokeText(w, "BUS", {px, 2.78f, pz + 0.03f}, {0, 0, 1}, {0, 1, 0}, 0.22f, 0.008f);
    WriteStrokeText(w, "BUS", {px, 2.78f, pz - 0.03f}, {0, 0, -1}, {0, 1, 0}, 0.22f, 0.008f);
}

void Parking(Model& m, glm::vec3 size) {
    const float hx = std::max(size.x, 1.0f) / 2, hz = std::max(size.z, 1.0f) / 2;
    MeshWriter w(AddPart(m, PartRole::Body).mesh);
    w.Style(kWhite, Material::Marking);
    GroundOutline(w, hx, hz, 0.2f, false);
    // Here the limits are 2.4 m, half the bay's length and 0.6 of its width: a bay of 3 x 12 m
    // gets a letter 1.8 m high.
    GroundText(w, "P", 0, std::min({2.4f, hz, hx * 1.2f}));
}

void Station(Model& m, glm::vec3 size) {
    const float hx = std::max(size.x, 1.0f) / 2, hz = std::max(size.z, 1.0f) / 2;
    MeshWriter w(AddPart(m, PartRole::Body).mesh);
    w.Style(kWhite, Material::Marking);
    GroundOutline(w, hx, hz, 0.2f, true);
    // The service building on the pavement side, a pump by the bay, and a sign board on a pole.
    const float bz = std::min(hz * 0.6f, 4.0f);
    w.Style({214, 210, 200, 255}, Material::Facade);
    w.Box({hx + 0.8f, 0, -bz}, {hx + 3.8f, 3.0f, bz}, true);
    w.Style({60, 120, 190, 255}, Material::Plain);
    w.Box({hx + 0.7f, 3.0f, -bz - 0.1f}, {hx + 3.9f, 3.3f, bz + 0.1f});
    w.Style({200, 60, 50, 255}, Material::Plain);
    w.Box({hx + 0.2f, 0, -0.3f}, {hx + 0.6f, 1.6f, 0.3f});
    w.Style(kDark, Material::Plain);
    w.Box({hx + 0.18f, 1.0f, -0.2f}, {hx + 0.2f, 1.4f, 0.2f});
    // Keeps the sign near the building on a long bay and near the bay's end on a short one. For
    // `hz` 6 it is min(6.5, 5.6) = 5.6. As `bz` is at most 0.6 of `hz`, the pole stands past the
    // roof's end, which is at bz + 0.1, in both cases.
    const float pz = std::min(hz + 0.5f, bz + 2.0f);
    Pole(w, hx + 1.2f, pz, 4.0f, 0.08f);
    w.Style({60, 120, 190, 255}, Material::Plain);
    w.Box({hx + 0.4f, 3.6f, pz - 0.08f}, {hx + 2.0f, 5.0f, pz + 0.08f});
    w.Style(kWhite, Material::Plain);
    // The white panel is 2 cm proud of the blue board on both faces and 0.15 m smaller all round,
    // which leaves a blue border.
    w.Box({hx + 0.55f, 3.75f, pz - 0.1f}, {hx + 1.85f, 4.85f, pz + 0.1f});
}

void SpeedSign(Model& m, int number, glm::vec3 size) {
    // The pole stands 1 m outside the collider's +x side, so the sign is beside the volume and not
    // in it.
    const float x = std::max(size.x, 0.0f) / 2 + 1.0f;
    MeshWriter w(AddPart(m, PartRole::Body).mesh);
    Pole(w, x, 0, 2.3f);
    const float y = 2.35f;
    // A red-rimmed disc with a white face and the number on both sides.
    w.Style(kRed, Material::Plain);
    w.Cylinder({x, y, 0}, {0, 0, 1}, 0.45f, 0.02f, 16);
    w.Style(kWhite, Material::Plain);
    // The layers are stacked to avoid fighting for depth: the red disc ends 0.020 m from the
    // middle, the white face fills 0.020 to 0.028, and the digits start at 0.028.
    for (float side : {-1.0f, 1.0f}) w.Cylinder({x, y, side * 0.024f}, {0, 0, 1}, 0.36f, 0.004f, 16);
    // Zero or a negative number leaves both faces blank.
    if (number <= 0) return;
    // Capped at three digits, which get a smaller height to stay inside the white face: 50 is
    // drawn 0.32 m high, 100 only 0.24 m.
    const std::string text = std::to_string(std::min(number, 999));
    const float h = text.size() > 2 ? 0.24f : 0.32f;
    w.Style({20, 20, 20, 255}, Material::Plain);
    for (float side : {-1.0f, 1.0f})
        WriteStrokeText(w, text, {x, y, side * 0.028f}, {0, 0, side}, {0, 1, 0}, h, 0.006f);
}

void SpeedCamera(Model& m, glm::vec3 size) {
    const float x = std::max(size.x, 0.0f) / 2 + 1.2f;
    MeshWriter w(AddPart(m, PartRole::Body).mesh);
    Pole(w, x, 0, 3.4f, 0.07f);
    w.Style({250, 200, 40, 255}, Material::Plain);
    w.Box({x - 0.22f, 3.3f, -0.35f}, {x + 0.22f, 3.8f, 0.35f});
    w.Style(kDark, Material::Plain);
    // The lens is on the box's -z end. Its rim reaches from -0.34 to -0.40 and the glass goes on
    // to -0.42, so the glass lies in front of the rim.
    w.Cylinder({x, 3.55f, -0.37f}, {0, 0, 1}, 0.13f, 0.03f, 10);
    w.Style({30, 50, 80, 255}, Material::Glass);
    w.Cylinder({x, 3.55f, -0.41f}, {0, 0, 1}, 0.09f, 0.01f, 10);
}

void Signal(Model& m, bool safe) {
    {
        MeshWriter w(AddPart(m, PartRole::Body).mesh);
        Pole(w, 0, 0, 3.0f, 0.07f);
        w.Style(kDark, Material::Plain);
        w.Box({-0.2f, 3.0f, -0.14f}, {0.2f, 4.1f, 0.14f});
    }
    const PartRole roles[3] = {PartRole::SignalRed, PartRole::SignalAmber, PartRole::SignalGreen};
    const SDL_Color colours[3] = {{255, 50, 40, 255}, {255, 180, 30, 255}, {60, 230, 90, 255}};
    for (int i = 0; i < 3; ++i) {
        // Red is on top: the lamps' middles are at 3.85, 3.53 and 3.21 m, all inside the housing,
        // which runs from 3.0 to 4.1.
        const float y = 3.85f - 0.32f * i;
        ModelPart& lamp = AddPart(m, roles[i], {0, y, 0});
        MeshWriter w(lamp.mesh);
        if (!safe) {
            w.Style(colours[i], Material::Lamp);
            // One lamp on each face of the housing, both in the same part, so they light together.
            // Each starts flush with the housing at 0.14 m and ends at 0.17.
            for (float side : {-1.0f, 1.0f}) w.Cylinder({0, y, side * 0.155f}, {0, 0, 1}, 0.12f, 0.015f, 12);
            continue;
        }
        // Half the colour: unlit it shows darker, lit the renderer doubles its glow.
        SDL_Color c = SafeColour(colours[i]);
        // Scales the three colour channels and leaves alpha alone, so a channel of 255 is stored
        // as 181.
        for (Uint8* v : {&c.r, &c.g, &c.b}) *v = static_cast<Uint8>(*v * 0.71f);
        w.Style(c, Material::Lamp);
        for (float side : {-1.0f, 1.0f}) {
            const float z = side * 0.155f;
            if (i == 0) w.Box({-0.1f, y - 0.1f, z - 0.015f}, {0.1f, y + 0.1f, z + 0.015f});        // stop: a square
            else if (i == 1) w.Box({-0.13f, y - 0.045f, z - 0.015f}, {0.13f, y + 0.045f, z + 0.015f});  // wait: a bar
            else w.Cylinder({0, y, z}, {0, 0, 1}, 0.12f, 0.015f, 12);                                // go: round
        }
        // A part of its own, so one ring can be shown while the others are not. The slot is 1, 2
        // or 3 from the top, the same numbers LitSignalLamp returns.
        ModelPart& ring = AddPart(m, PartRole::SignalRing, {0, y, 0}, i + 1);
        MeshWriter rw(ring.mesh);
        rw.Style({255, 255, 255, 255}, Material::Lamp);
        constexpr int kSteps = 16;
        for (float side : {-1.0f, 1.0f})
            for (int k = 0; k < kSteps; ++k) {
                // Sixteen short bars of 22.5 degrees each make the circle. At 0.15 m it passes
                // outside all three shapes, even the square's corners at 0.14, and its z of 0.172
                // puts it just in front of the lamps.
                const float a0 = 2 * kPi * k / kSteps, a1 = 2 * kPi * (k + 1) / kSteps, r = 0.15f;
                const float z = side * 0.172f;
                rw.Bar({r * std::cos(a0), y + r * std::sin(a0), z}, {r * std::cos(a1), y + r * std::sin(a1), z},
                       {0, 0, side}, 0.03f, 0.008f);
            }
    }
}

void TollPlaza(Model& m, glm::vec3 size) {
    const float hx = std::max(size.x, 2.0f) / 2, hz = std::max(size.z, 2.0f) / 2;
    MeshWriter w(AddPart(m, PartRole::Body).mesh);
    const float island = std::min(hz * 0.7f, 6.0f);
    // Three islands, on both edges and in the middle, leave two lanes. A plaza 10 m wide has them
    // at -5, 0 and 5, each 1.4 m wide, so a lane is 3.6 m.
    for (float x : {-hx, 0.0f, hx}) {
        w.Style({200, 200, 196, 255}, Material::Pavement);
        w.Box({x - 0.7f, 0, -island}, {x + 0.7f, 0.25f, island}, true);
        w.Style({226, 222, 212, 255}, Material::Facade);
        w.Box({x - 0.5f, 0.25f, -0.8f}, {x + 0.5f, 2.6f, 0.8f}, true);
        w.Style(kGlass, Material::Glass);
        for (float side : {-1.0f, 1.0f}) {
            // The panes lie 5 mm outside the booth's walls, or the two surfaces would flicker
            // through each other.
            const float gx = x + side * 0.505f;
            w.Quad({gx, 1.3f, -0.6f}, {gx, 1.3f, 0.6f}, {gx, 2.3f, 0.6f}, {gx, 2.3f, -0.6f}, {side, 0, 0});
        }
        w.Style(kMetal, Material::Plain);
        // A column near each end of the island carries the canopy, whose underside is at the same
        // 5.2 m.
        for (float z : {-island + 0.3f, island - 0.3f}) w.Box({x - 0.15f, 0.25f, z - 0.15f}, {x + 0.15f, 5.2f, z + 0.15f});
    }
    // The canopy over every lane.
    w.Style({230, 230, 226, 255}, Material::Plain);
    w.Box({-hx - 1.0f, 5.2f, -island - 0.5f}, {hx + 1.0f, 5.8f, island + 0.5f});
    w.Style({200, 40, 40, 255}, Material::Plain);
    w.Box({-hx - 1.02f, 5.35f, island + 0.5f}, {hx + 1.02f, 5.65f, island + 0.52f});
    w.Box({-hx - 1.02f, 5.35f, -island - 0.52f}, {hx + 1.02f, 5.65f, -island - 0.5f});
}

void Barrier(Model& m, glm::vec3 size) {
    // The post stands at the -x end of the width, which is at least 3 m so there is room for the
    // arm.
    const float len = std::max(size.x, 3.0f), post = -len / 2;
    {
        MeshWriter w(AddPart(m, PartRole::Body).mesh);
        w.Style({60, 64, 70, 255}, Material::Plain);
        w.Box({post - 0.2f, 0, -0.2f}, {post + 0.2f, 1.15f, 0.2f});
    }
    // The arm, striped red and white, turning about z at the top of its post.
    ModelPart& boom = AddPart(m, PartRole::Boom, {post, 1.0f, 0});
    boom.axis = {0, 0, 1};
    MeshWriter w(boom.mesh);
    const int stripes = 6;
    // The arm starts at the post's edge and ends at the far side of the width. For 6 m it runs
    // from -2.8 to 3, in six stripes of about 0.97 m.
    const float from = post + 0.2f, step = (len / 2 - from) / stripes;
    for (int i = 0; i < stripes; ++i) {
        w.Style(i % 2 ? kWhite : kRed, Material::Plain);
        w.Box({from + step * i, 0.92f, -0.06f}, {from + step * (i + 1), 1.08f, 0.06f});
    }
}

void StreetLight(Model& m) {
    constexpr float kTop = 7.5f, kReach = 1.8f;
    {
        MeshWriter w(AddPart(m, PartRole::Body).mesh);
        Pole(w, 0, 0, kTop, 0.09f);
        w.Style(kMetal, Material::Plain);
        w.Box({-0.05f, kTop - 0.1f, 0}, {0.05f, kTop, kReach});
        w.Box({-0.18f, kTop - 0.05f, kReach - 0.6f}, {0.18f, kTop + 0.08f, kReach + 0.05f});
    }
    // The lamp hangs under the arm's end, lit from below at night.
    ModelPart& lamp = AddPart(m, PartRole::StreetLamp, {0, kTop - 0.12f, kReach - 0.27f});
    MeshWriter w(lamp.mesh);
    w.Style({255, 236, 190, 255}, Material::Lamp);
    // The lamp's top is at the underside of the head, 7.45 m up, and its outline is smaller than
    // the head's, so it shows from below and not from above.
    w.Box({-0.14f, kTop - 0.14f, kReach - 0.55f}, {0.14f, kTop - 0.05f, kReach});
}

void Block(Model& m, glm::vec3 size, bool building) {
    const float hx = std::max(size.x, 0.2f) / 2, hz = std::max(size.z, 0.2f) / 2;
    // A collider with next to no height gets a stand-up default: 8 m for a building, 1.2 m for
    // anything else.
    const float h = size.y > 0.05f ? size.y : (building ? 8.0f : 1.2f);
    MeshWriter w(AddPart(m, PartRole::Body).mesh);
    if (building) {
        w.Style({206, 198, 184, 255}, Material::Facade);
        w.Box({-hx, 0, -hz}, {hx, h, hz}, true);
    } else {
        w.Style({150, 146, 140, 255}, Material::Plain);
        w.Box({-hx, 0, -hz}, {hx, h, hz}, true);
    }
}

// Red and white blocks round the rim: where the road ends, inside left open to see.
void Wall(Model& m, glm::vec3 size) {
    const float w0 = std::max(size.x, 0.3f), l0 = std::max(size.z, 0.3f), hx = w0 / 2, hz = l0 / 2;
    // The rim takes at most a third of either side, so at least a third stays open in the middle.
    // Stripes grow with the wall to limit the mesh: 400 x 200 m gives stripes of 6 m and about 200
    // blocks, where 1.5 m would need some 800.
    const float t = std::min({0.7f, w0 / 3, l0 / 3}), stripe = std::max(1.5f, (w0 + l0) / 100);
    const float h = size.y > 0.05f ? std::min(size.y, 1.2f) : 1.0f;
    MeshWriter w(AddPart(m, PartRole::Body).mesh);
    int k = 0;
    for (float z = -hz; z < hz; z += stripe, ++k) {
        // The last block is cut short to end exactly at the wall's end.
        const float z1 = std::min(z + stripe, hz);
        w.Style(k % 2 ? kWhite : kRed, Material::Plain);
        w.Box({-hx, 0, z}, {-hx + t, h, z1}, true);
        w.Box({hx - t, 0, z}, {hx, h, z1}, true);
    }
    k = 0;
    // The first loop has already filled the corners, so these two sides run only between them. `k`
    // starts again at red.
    for (float x = -hx + t; x < hx - t; x += stripe, ++k) {
        const float x1 = std::min(x + stripe, hx - t);
        w.Style(k % 2 ? kWhite : kRed, Material::Plain);
        w.Box({x, 0, -hz}, {x1, h, -hz + t}, true);
        w.Box({x, 0, hz - t}, {x1, h, hz}, true);
    }
}

}  // namespace

Model BuildPropModel(Look look, int number, glm::vec3 size, bool safePalette) {
    Model m;
    // The largest prop, a signal in the safe palette, has seven parts: body, three lamps and three
    // rings. With room for eight the vector does not move while it is filled, so the ModelPart
    // references and the writers on their meshes stay valid. Raise this for a prop with more
    // parts.
    m.parts.reserve(8);
    switch (look) {
        case Look::StopBay: StopBay(m, size); break;
        case Look::Parking: Parking(m, size); break;
        case Look::Station: Station(m, size); break;
        case Look::SpeedSign: SpeedSign(m, number, size); break;
        case Look::SpeedCamera: SpeedCamera(m, size); break;
        case Look::Signal: Signal(m, safePalette); break;
        case Look::TollPlaza: TollPlaza(m, size); break;
        case Look::Barrier: Barrier(m, size); break;
        case Look::StreetLight: StreetLight(m); break;
        case Look::Building: Block(m, size, true); break;
        case Look::Solid: Block(m, size, false); break;
        case Look::Wall: Wall(m, size); break;
        // Drawn by their own models, or by nothing at all.
        case Look::Hidden:
        case Look::Zone:
        case Look::RedLight:
        case Look::Bus:
        case Look::Car:
        // Leaves before the bounds are worked out: the model has no parts and its bounds stay
        // zero.
        case Look::Person: return Empty();
    }
    modelmesh::FinishBounds(m);
    return m;
}

}  // namespace bus::sdl
