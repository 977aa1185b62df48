/*
 * Draws toll booms first and traffic cars second, so a car passing a boom covers it. Both passes
 * skip inactive objects and those the camera does not see, then place their shapes relative to the
 * object's centre and heading. Boom height and lamp states are read afresh on each draw, and the
 * only thing kept between frames is the reused plaza list.
 */
#include "sdl/render/traffic_layer.h"

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/traffic/traffic_car.h"
#include "platform/traffic/traffic_system.h"
#include "rules/toot_plaza_trigger.h"
#include "sdl/render/vehicle_painter.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

void TrafficLayer::Draw(WorldDrawContext& ctx) {
    DrawBooms(ctx);
    DrawCars(ctx);
}

// Raise at 0.25 gives 0.25 and Lower at 0.25 gives 0.75. A missing animator or any other clip
// counts as down.
float TrafficLayer::BoomRaised(const TootPlazaTrigger& plaza) {
    const Animator* a = plaza.toolPlazaAnimator;
    if (!a) return 0;
    const float t = Clamp01(static_cast<float>(a->normalizedTime()));
    if (a->currentClipName() == "Raise") return t;
    if (a->currentClipName() == "Lower") return 1 - t;
    return 0;
}

void TrafficLayer::DrawBooms(WorldDrawContext& ctx) {
    plazas_.clear();
    ctx.engine.FindAll(plazas_);
    constexpr SDL_Color kRed{230, 40, 40, 255}, kWhite{245, 245, 240, 255}, kPost{40, 42, 46, 255};
    for (const TootPlazaTrigger* plaza : plazas_) {
        const GameObject& o = plaza->gameObject();
        const Collider* volume = o.GetComponent<Collider>();
        if (!o.activeInHierarchy() || !volume) continue;
        const Vec3 c = volume->worldCenter();
        const float w = volume->size.x;
        if (!ctx.camera.Sees(c.x, c.z, w)) continue;
        const Placed at = Placed::At(ctx.camera, c.x, c.z, o.heading());
        // Seen from above, a boom swinging up shortens towards its post at the right kerb.
        const float len = (w - 0.6f) * (1 - 0.9f * BoomRaised(*plaza));
        // With w = 6.6 and the boom down, len is 6 and post is 3, so the stripes run from 3 to -3.
        // Fully up, len shrinks to 0.6.
        const float post = w / 2 - 0.3f;
        for (int i = 0; i < 8; ++i) {
            const float x1 = post - len * i / 8, x0 = post - len * (i + 1) / 8;
            at.Box(ctx.painter, x0, -0.15f, x1, 0.15f, i % 2 ? kWhite : kRed);
        }
        at.Disc(ctx.painter, post, 0, 0.45f, kPost);
    }
}

void TrafficLayer::DrawCars(WorldDrawContext& ctx) {
    const TrafficSystem* system = ctx.engine.FindFirstActive<TrafficSystem>();
    if (!system) return;
    // One clock serves all cars, so their indicators blink in step, lit for the first half of each
    // 0.8 period.
    const bool blinkOn = std::fmod(ctx.time, 0.8) < 0.4;
    const bool night = ctx.frame.night > 0.5f;
    for (std::size_t i = 0; i < system->carCount(); ++i) {
        const GameObject* o = system->carObject(i);
        if (!o->activeInHierarchy()) continue;
        const TrafficCar& car = *system->car(i);
        const Vec3 p = o->position();
        if (!ctx.camera.Sees(p.x, p.z, car.length + 2)) continue;
        VehicleLamps lamps;
        lamps.lowBeam = car.headlights || night;
        lamps.braking = car.braking;
        lamps.leftBlink = blinkOn && car.indicator < 0;
        lamps.rightBlink = blinkOn && car.indicator > 0;
        VehiclePainter::Car(ctx.painter, Placed::At(ctx.camera, p.x, p.z, o->heading()), car.length, car.width,
                            ToSdl(car.paint), lamps);
    }
}

}  // namespace bus::sdl
