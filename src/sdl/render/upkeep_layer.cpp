#include "sdl/render/upkeep_layer.h"

#include <cmath>
#include <cstdint>

#include "economy/wash_point.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "sdl/name_and_hash.h"
#include "sdl/render/placed.h"

namespace bus::sdl {

namespace {

constexpr SDL_Color kBay{60, 170, 220, 70};
constexpr SDL_Color kFrame{40, 120, 170, 255};
constexpr SDL_Color kJet{150, 210, 255, 150};
constexpr SDL_Color kDrop{215, 240, 255, 200};
constexpr SDL_Color kFoam{245, 250, 255, 170};

// The bay the bus stands in once parked (its trigger is off, so the object layer no longer draws it).
void DrawBay(Painter& p, const Placed& at, float w, float l) {
    const float hx = w / 2, hz = l / 2;
    at.Box(p, -hx, -hz, hx, hz, kBay);
    at.Box(p, -hx - 0.6f, -hz, -hx, hz, kFrame);
    at.Box(p, hx, -hz, hx + 0.6f, hz, kFrame);
}

// The washing gantry: a frame across the bay that rolls from end to end, spraying from both sides.
void DrawWash(Painter& p, const Placed& at, float w, float l, float t) {
    const float hx = w / 2, hz = l / 2;
    const float sweep = std::sin(t * 1.3f);  // -1..1 along the bay
    const float gz = sweep * hz * 0.8f;
    at.Box(p, -hx - 0.6f, gz - 0.35f, hx + 0.6f, gz + 0.35f, kFrame);
    for (int side = -1; side <= 1; side += 2) {
        const float x0 = side * (hx + 0.3f);
        // The jet: a fan of water from the gantry's side post towards the bus.
        p.Triangle(at.P(x0, gz), at.P(side * hx * 0.1f, gz - 1.4f), at.P(side * hx * 0.1f, gz + 1.4f), kJet);
        for (int i = 0; i < UpkeepLayer::kDrops; ++i) {
            const std::uint32_t h = Hash(static_cast<std::uint32_t>(i * 2 + (side > 0 ? 1 : 0)) * 2654435761U + 11U);
            const float phase = std::fmod(t * (1.6f + (h & 0xF) * 0.05f) + ((h >> 4) & 0xFF) / 255.0f, 1.0f);
            const float spread = (((h >> 12) & 0xFF) / 255.0f - 0.5f) * 3.2f;
            const float lx = x0 - side * phase * (hx + 0.3f);
            at.Disc(p, lx, gz + spread * phase, 0.08f + 0.06f * (1 - phase), kDrop);
        }
    }
    // Foam left behind on the ground.
    for (int i = 0; i < 40; ++i) {
        const std::uint32_t h = Hash(static_cast<std::uint32_t>(i) * 40503U + 3U);
        const float lx = ((h & 0x3FF) / 1023.0f - 0.5f) * w * 1.1f;
        const float lz = (((h >> 10) & 0x3FF) / 1023.0f - 0.5f) * l;
        const float r = 0.15f + ((h >> 20) & 0xF) * 0.02f * (1.0f + 0.3f * std::sin(t * 3 + static_cast<float>(i)));
        at.Disc(p, lx, lz, r, kFoam);
    }
}

}  // namespace

void UpkeepLayer::Draw(WorldDrawContext& ctx) {
    washes_.clear();
    ctx.engine.FindAll(washes_);
    const float t = static_cast<float>(std::fmod(ctx.time, 1000.0));
    for (WashPoint* wash : washes_) {
        const GameObject& station = wash->gameObject();
        if (!station.activeInHierarchy()) continue;
        const Collider* c = station.GetComponent<Collider>();
        const bool running = wash->water && wash->water->activeInHierarchy();
        if (!running && (!c || c->enabled())) continue;  // a free bay is drawn with the stations
        const Vec3 centre = c ? c->worldCenter() : station.position();
        const float w = c ? c->size.x : 4.0f;
        const float l = c ? c->size.z : 12.0f;
        if (!ctx.camera.Sees(centre.x, centre.z, l)) continue;
        const Placed at = Placed::At(ctx.camera, centre.x, centre.z, station.heading());
        DrawBay(ctx.painter, at, w, l);
        if (running) DrawWash(ctx.painter, at, w, l, t);
    }
}

}  // namespace bus::sdl
