// A bus from its content shape: a body with chamfered edges in its paint, window bands, the
// windscreen and rear window, bumpers and mirrors, wheels per axle and side, doors on the right
// (kerb) side, its lamps, a second deck's windows, and an articulated rear section.
#include <algorithm>
#include <cmath>

#include "sdl/render/world3d/model_mesh.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

namespace {

using namespace modelmesh;

constexpr SDL_Color kBodyPaint{255, 255, 255, 255};  // the tint is the paint
constexpr SDL_Color kDoorPaint{225, 225, 225, 255};
constexpr SDL_Color kBellows{46, 46, 48, 255};
constexpr SDL_Color kDisplay{255, 170, 20, 255};

struct Dims {
    float hx, hz, h, floor, jointZ;  // jointZ: z of the joint, or below the rear when rigid
    bool articulated;
};

// A body section from z0 to z1: a chamfered box drawn out along z.
void BodySection(MeshWriter& w, const Dims& d, float z0, float z1, float inset) {
    const float hx = d.hx - inset, lo = d.floor, hi = d.h - inset * 0.5f;
    const float cb = 0.12f, ct = std::min(0.28f, (hi - lo) * 0.1f);
    const glm::vec2 profile[8] = {{-hx, lo + cb}, {-hx + cb, lo}, {hx - cb, lo}, {hx, lo + cb},
                                  {hx, hi - ct},  {hx - ct, hi}, {-hx + ct, hi}, {-hx, hi - ct}};
    w.Extrude(profile, 8, z0, z1);
}

// A pane on a side of the body (side -1 left, +1 right), just proud of the paint.
void SidePane(MeshWriter& w, float x, float side, float y0, float y1, float z0, float z1) {
    if (z1 - z0 < 0.05f || y1 - y0 < 0.05f) return;
    w.Quad({x, y0, z0}, {x, y0, z1}, {x, y1, z1}, {x, y1, z0}, {side, 0, 0});
}

void EndPane(MeshWriter& w, float z, float dir, float x0, float x1, float y0, float y1) {
    if (x1 - x0 < 0.05f || y1 - y0 < 0.05f) return;
    w.Quad({x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}, {0, 0, dir});
}

// The window bands of one section: one band a deck, on both sides, split into windows by
// pillars in the body's paint.
void Windows(MeshWriter& w, const Dims& d, int decks, float z0, float z1) {
    struct Band {
        float y0, y1;
    };
    const Band bands[2] = {decks == 2 ? Band{d.floor + 0.75f, d.h * 0.47f - 0.05f} : Band{d.floor + 0.9f, d.h - 0.38f},
                           {d.h * 0.55f + 0.2f, d.h - 0.3f}};
    const int windows = std::max(1, static_cast<int>(std::lround((z1 - z0) / 1.5f)));
    for (int b = 0; b < decks; ++b) {
        for (float side : {-1.0f, 1.0f}) {
            w.Style(kGlass, Material::Glass);
            SidePane(w, side * (d.hx + 0.006f), side, bands[b].y0, bands[b].y1, z0, z1);
            w.Style(kBodyPaint, Material::Paint);
            for (int k = 1; k < windows; ++k) {
                const float z = z0 + (z1 - z0) * static_cast<float>(k) / static_cast<float>(windows);
                SidePane(w, side * (d.hx + 0.009f), side, bands[b].y0 - 0.01f, bands[b].y1 + 0.01f, z - 0.05f, z + 0.05f);
            }
        }
    }
}

struct DoorPlace {
    float z, width;
};

// Door centres along z, the first at the front; each is kept off the wheels and the joint. The
// front door narrows a little to fit a short overhang before it gives up and goes behind the axle.
std::vector<DoorPlace> DoorPlaces(const BusShape& s, const Dims& d) {
    constexpr float kWidth = 1.2f, kNarrowest = 0.9f;
    struct Span {
        float lo, hi;
    };
    std::vector<Span> keepOut;
    for (int a = 0; a < s.axleCount; ++a) keepOut.push_back({s.axles[a] - s.wheelRadius - 0.12f, s.axles[a] + s.wheelRadius + 0.12f});
    if (d.articulated) keepOut.push_back({d.jointZ - 0.55f, d.jointZ + 0.55f});
    const float nose = d.hz - 0.3f;
    const float room = s.axleCount > 0 ? nose - keepOut[0].hi : kWidth;
    const float frontWidth = room >= kNarrowest ? std::min(room, kWidth) : kWidth;
    const int n = std::clamp(s.doors, 1, 4);
    std::vector<DoorPlace> out;
    for (int k = 0; k < n; ++k) {
        const float width = k == 0 ? frontWidth : kWidth;
        const float front = nose - width / 2, rear = -d.hz + 0.5f + width / 2;
        float z = (nose - frontWidth / 2) - (nose - frontWidth / 2 - (-d.hz + 0.8f)) * static_cast<float>(k) / static_cast<float>(n);
        for (int pass = 0; pass < 3; ++pass) {
            for (const Span& sp : keepOut) {
                if (z + width / 2 <= sp.lo || z - width / 2 >= sp.hi) continue;
                const float back = sp.lo - width / 2, ahead = sp.hi + width / 2;
                z = (std::fabs(ahead - z) < std::fabs(z - back) && ahead <= front) ? ahead : back;
            }
        }
        out.push_back({std::clamp(z, rear, front), width});
    }
    return out;
}

void AddDoors(Model& m, const BusShape& s, const Dims& d) {
    const float top = s.decks == 2 ? d.h * 0.47f : d.h - 0.42f;
    const std::vector<DoorPlace> places = DoorPlaces(s, d);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const float z = places[i].z, half = places[i].width / 2;
        ModelPart& door = AddPart(m, PartRole::Door, {d.hx, d.floor, z}, static_cast<int>(i));
        door.axis = {0, 0, 1};  // the leaves slide along the body
        door.onRear = d.articulated && z < d.jointZ;
        MeshWriter w(door.mesh);
        w.Style(kDoorPaint, Material::Paint);
        w.Box({d.hx - 0.01f, d.floor + 0.05f, z - half}, {d.hx + 0.04f, top, z + half});
        w.Style(kGlass, Material::Glass);
        const float x = d.hx + 0.046f, gap = 0.04f;
        SidePane(w, x, 1, d.floor + 0.7f, top - 0.1f, z - half + 0.08f, z - gap);
        SidePane(w, x, 1, d.floor + 0.7f, top - 0.1f, z + gap, z + half - 0.08f);
    }
}

void AddLamps(Model& m, const Dims& d) {
    const float hx = d.hx, hz = d.hz, y = d.floor + 0.38f;
    const bool rear = d.articulated;
    for (float side : {-1.0f, 1.0f}) {
        const float inner = side * (hx - 0.5f), outer = side * (hx - 0.16f);
        AddLamp(m, PartRole::HeadLight, {std::min(inner, outer), y, hz}, {std::max(inner, outer), y + 0.22f, hz + 0.03f},
                kHeadLamp);
        AddLamp(m, PartRole::TailLight, {std::min(inner, outer), y + 0.1f, -hz - 0.03f},
                {std::max(inner, outer), y + 0.32f, -hz}, kTailLamp, rear);
        AddLamp(m, PartRole::BrakeLight, {std::min(inner, outer), y + 0.36f, -hz - 0.03f},
                {std::max(inner, outer), y + 0.52f, -hz}, kBrakeLamp, rear);
        const PartRole blink = side < 0 ? PartRole::IndicatorLeft : PartRole::IndicatorRight;
        const float a = side * (hx - 0.14f), b = side * (hx - 0.01f);
        AddLamp(m, blink, {std::min(a, b), y, hz}, {std::max(a, b), y + 0.22f, hz + 0.03f}, kAmberLamp);
        AddLamp(m, blink, {std::min(a, b), y + 0.1f, -hz - 0.03f}, {std::max(a, b), y + 0.32f, -hz}, kAmberLamp, rear);
    }
    // A high brake light under the rear window.
    AddLamp(m, PartRole::BrakeLight, {-0.35f, d.h - 0.34f, -hz - 0.03f}, {0.35f, d.h - 0.26f, -hz}, kBrakeLamp, rear);
}

void FrontEnd(MeshWriter& w, const Dims& d, int decks) {
    const float z = d.hz + 0.006f;
    w.Style(kGlass, Material::Glass);
    if (decks == 2) {
        EndPane(w, z, 1, -d.hx + 0.12f, d.hx - 0.12f, d.floor + 0.6f, d.h * 0.47f);
        EndPane(w, z, 1, -d.hx + 0.16f, d.hx - 0.16f, d.h * 0.55f + 0.15f, d.h - 0.35f);
    } else {
        EndPane(w, z, 1, -d.hx + 0.12f, d.hx - 0.12f, d.floor + 0.6f, d.h - 0.4f);
    }
    w.Style(kDisplay, Material::Plain);  // the destination display over the windscreen
    EndPane(w, z + 0.002f, 1, -d.hx + 0.4f, d.hx - 0.4f, d.h - 0.34f, d.h - 0.12f);
    w.Style(kTrim, Material::Plain);
    w.Box({-d.hx + 0.02f, d.floor - 0.08f, d.hz - 0.05f}, {d.hx - 0.02f, d.floor + 0.3f, d.hz + 0.12f});
    for (float side : {-1.0f, 1.0f}) {  // mirrors on short arms at the front corners
        const float a = side * d.hx, b = side * (d.hx + 0.32f);
        w.Box({std::min(a, b), 2.0f, d.hz - 0.3f}, {std::max(a, b), 2.05f, d.hz - 0.25f});
        const float c = side * (d.hx + 0.22f), e = side * (d.hx + 0.34f);
        w.Box({std::min(c, e), 1.65f, d.hz - 0.32f}, {std::max(c, e), 2.05f, d.hz - 0.22f});
    }
}

void RearEnd(MeshWriter& w, const Dims& d, int decks) {
    const float z = -d.hz - 0.006f;
    w.Style(kGlass, Material::Glass);
    EndPane(w, z, -1, -d.hx + 0.25f, d.hx - 0.25f, decks == 2 ? d.h * 0.6f : d.h - 1.2f, d.h - 0.4f);
    w.Style(kTrim, Material::Plain);
    w.Box({-d.hx + 0.02f, d.floor - 0.08f, -d.hz - 0.12f}, {d.hx - 0.02f, d.floor + 0.3f, -d.hz + 0.05f});
}

}  // namespace

Model BuildBusModel(const BusShape& shape, const WheelStyle& wheel) {
    Model m;
    m.parts.reserve(32);  // the writers below hold on to their parts
    BusShape s = shape;
    s.length = std::max(s.length, 2.0f);
    s.width = std::max(s.width, 1.0f);
    s.height = std::max(s.height, 1.5f);
    s.decks = std::clamp(s.decks, 1, 2);
    s.axleCount = std::clamp(s.axleCount, 0, BusShape::kMaxAxles);
    s.wheelRadius = std::clamp(s.wheelRadius, 0.2f, 1.0f);
    Dims d{};
    d.hx = s.width / 2;
    d.hz = s.length / 2;
    d.h = s.height;
    d.floor = std::min(0.32f, s.wheelRadius);
    d.articulated = s.jointFromFront > 1.0f && s.jointFromFront < s.length - 1.0f;
    d.jointZ = d.articulated ? d.hz - s.jointFromFront : -d.hz - 1;

    ModelPart& body = AddPart(m, PartRole::Body);
    MeshWriter bw(body.mesh);
    bw.Style(kBodyPaint, Material::Paint);
    const float frontStart = d.articulated ? d.jointZ + 0.3f : -d.hz;
    BodySection(bw, d, frontStart, d.hz, 0);
    Windows(bw, d, s.decks, frontStart + 0.5f, d.hz - 0.25f);
    FrontEnd(bw, d, s.decks);
    if (s.decks == 2) {
        bw.Style({210, 210, 210, 255}, Material::Paint);  // the band between the decks
        BodySection(bw, {d.hx + 0.01f, d.hz, d.h * 0.53f, d.h * 0.47f, d.jointZ, false}, frontStart + 0.1f, d.hz - 0.02f, 0);
    }
    if (!d.articulated) {
        RearEnd(bw, d, s.decks);
    } else {
        ModelPart& rear = AddPart(m, PartRole::Rear, {0, 0, d.jointZ});
        rear.axis = {0, 1, 0};
        MeshWriter rw(rear.mesh);
        rw.Style(kBodyPaint, Material::Paint);
        BodySection(rw, d, -d.hz, d.jointZ - 0.3f, 0);
        Windows(rw, d, s.decks, -d.hz + 0.4f, d.jointZ - 0.6f);
        RearEnd(rw, d, s.decks);
        rw.Style(kBellows, Material::Plain);
        BodySection(rw, d, d.jointZ - 0.32f, d.jointZ + 0.32f, 0.08f);
    }

    for (int a = 0; a < s.axleCount; ++a) {
        for (int side = 0; side < 2; ++side) {
            const float sx = side == 0 ? -1.0f : 1.0f;
            WheelPlace ws;
            ws.radius = s.wheelRadius;
            ws.width = 0.3f;
            ws.centre = {sx * (d.hx - ws.width / 2 + 0.02f), s.wheelRadius, s.axles[a]};
            ws.outerIsPlusX = side == 1;
            ws.slot = a * 2 + side;
            ws.steers = a == 0;
            ws.onRear = d.articulated && s.axles[a] < d.jointZ;
            AddWheel(m, ws, wheel);
        }
    }
    AddDoors(m, s, d);
    AddLamps(m, d);
    FinishBounds(m);
    return m;
}

}  // namespace bus::sdl
