/*
 * Darkens the drawn world for night and lets the lamps lift it again. Draw first flushes the
 * queued world, fills a light map with the ambient colour, adds the lights to it and multiplies
 * the frame by the result; when the map can't be made, it lays dark veils on the frame and adds
 * the lights straight on top. Both ways share AddLights, which queues shapes under the blend mode
 * already set, so additive blending has to be on before it and normal blending put back after it.
 */
#include "sdl/render/lighting_layer.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/light.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/vehicle/vehicle_controller.h"
#include "sdl/render/placed.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

LightingLayer::~LightingLayer() { Release(); }

// Forgetting the failure as well lets the next Draw try to make the map again, for instance in a
// new context.
void LightingLayer::Release() {
    map_.Release();
    mapFailed_ = false;
}

// White leaves a pixel as it is when multiplied in; {58, 66, 104} keeps about 23% of its red, 26%
// of its green and 41% of its blue.
SDL_Color LightingLayer::Ambient(float night) {
    return Mix({255, 255, 255, 255}, {58, 66, 104, 255}, std::clamp(night, 0.0f, 1.0f));
}

// A failed attempt is remembered, so the target is not asked for again each frame until Release.
// The size is in canvas pixels and does not follow the window.
bool LightingLayer::EnsureMap() {
    if (map_.ready() || mapFailed_) return map_.ready();
    mapFailed_ = !map_.Resize(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
    return !mapFailed_;
}

void LightingLayer::AddLights(WorldDrawContext& ctx, float strength) {
    Painter& p = ctx.painter;
    const WorldCamera& cam = ctx.camera;
    // Brightness goes into the colour and alpha stays 255, because additive blending multiplies by
    // alpha too. With intensity 1, share 0.8 and strength 0.5 the factor is 0.4; the clamp holds
    // bright lights at their own colour.
    auto tint = [strength](Color c, float intensity, float share) {
        const float k = std::clamp(intensity * share * strength, 0.0f, 1.0f);
        return SDL_Color{ToByte(c.r * k), ToByte(c.g * k), ToByte(c.b * k), 255};
    };
    lights_.clear();
    ctx.engine.FindAll<Light>(lights_);
    for (const Light* light : lights_) {
        if (!light->shown()) continue;
        const GameObject& o = light->gameObject();
        const Vec3 pos = o.position();
        if (!cam.Sees(pos.x, pos.z, light->range + 2)) continue;
        const Vec3 f = o.forward();
        const Point2 at = cam.ToScreen(pos);
        if (f.y < -0.7f) {
            // The range stands in for the lamp's height: range 10 with a 60 degree spot gives 10 *
            // tan(30), about 5.8 m. From 90 degrees up the range itself is the limit.
            const float r = std::clamp(light->range * std::tan(light->spotAngle * 0.5f * kDeg2Rad), 2.0f, light->range);
            // A black rim adds nothing in additive mode, so the pool fades out without an edge.
            p.Glow(at, r * cam.zoom(), tint(light->color, light->intensity, 0.9f), {0, 0, 0, 255});
        } else {
            const float heading = std::atan2(f.x, f.z) * kRad2Deg;
            p.Cone(at, cam.ScreenAngle(heading), std::clamp(light->spotAngle / 2, 5.0f, 80.0f),
                   light->range * cam.zoom() * 0.8f, tint(light->color, light->intensity, 0.75f), {0, 0, 0, 255});
            // The lamp itself glows too, at least 4 canvas pixels wide in radius so it still shows
            // when zoomed far out.
            p.Glow(at, std::max(1.2f * cam.zoom(), 4.0f), tint(light->color, light->intensity, 1.0f), {0, 0, 0, 255});
        }
    }
    // The driven bus's cabin lights show through its windows and roof lights, so the player
    // never loses the bus in the dark, lamps on or not.
    if (const GameObject* bus = ctx.frame.cameraTarget; bus && bus->activeInHierarchy()) {
        float length = 12, width = 2.55f;
        if (const Collider* c = bus->GetComponent<Collider>(); c && c->shape == ColliderShape::Box) {
            length = c->size.z;
            width = c->size.x;
        }
        const Vec3 pos = bus->position();
        const Placed at = Placed::At(cam, pos.x, pos.z, bus->heading());
        at.RoundBox(p, -width / 2 - 0.15f, -length / 2 - 0.15f, width / 2 + 0.15f, length / 2 + 0.15f, 0.5f,
                    tint({1.0f, 0.93f, 0.78f, 1}, 1, 0.55f));
    }
    vehicles_.clear();
    ctx.engine.FindAll<VehicleController>(vehicles_);
    for (const VehicleController* v : vehicles_) {
        if (!v->isActiveAndEnabled() || !(v->lowBeam || v->highBeam)) continue;
        const GameObject& o = v->gameObject();
        // Without this test a vehicle that has its own lights would be lit twice.
        if (o.GetComponentInChildren<Light>()) continue;  // its own lights are drawn above
        const Vec3 pos = o.position();
        if (!cam.Sees(pos.x, pos.z, 120)) continue;
        const float heading = o.heading();
        const Vec3 fwd = o.forward(), right = o.right();
        float length = v->length, width = v->width;
        if (const Collider* c = o.GetComponent<Collider>(); c && c->shape == ColliderShape::Box) {
            length = c->size.z;
            width = c->size.x;
        }
        const float range = v->highBeam ? 90.0f : 45.0f;
        const float half = v->highBeam ? 16.0f : 24.0f;
        const Color warm{1.0f, 0.96f, 0.82f, 1};
        for (float side : {-1.0f, 1.0f}) {
            // Lamps sit at the front, 0.4 m in from each side: a width of 2.55 puts them 0.875 m
            // left and right of the middle.
            const Vec3 lamp = pos + fwd * (length / 2) + right * (side * (width / 2 - 0.4f));
            p.Cone(cam.ToScreen(lamp), cam.ScreenAngle(heading), half, range * cam.zoom(), tint(warm, 1, 0.8f),
                   {0, 0, 0, 255});
        }
    }
}

void LightingLayer::Draw(WorldDrawContext& ctx) {
    const float night = std::clamp(ctx.frame.night, 0.0f, 1.0f);
    if (night <= 0.01f) return;
    Painter& p = ctx.painter;
    if (!p.isOpen()) return;
    // Shapes still queued belong to the frame; left in the queue, they would be drawn into the map
    // once it is bound.
    p.Flush();
    if (EnsureMap()) {
        // The map holds the whole canvas, so a clip set for the window does not apply inside it.
        const bool clipped = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        glDisable(GL_SCISSOR_TEST);
        map_.Bind();
        const SDL_Color amb = Ambient(night);
        glClearColor(amb.r / 255.0f, amb.g / 255.0f, amb.b / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        p.SetBlendMode(SDL_BLENDMODE_ADD);
        AddLights(ctx, night);
        // The lights have to be drawn while the map is still bound, or they would land on the
        // frame.
        p.Flush();
        map_.Unbind();
        if (clipped) glEnable(GL_SCISSOR_TEST);
        p.SetBlendMode(SDL_BLENDMODE_MOD);
        p.Texture(&map_.colour(), {0, 0, kCanvasWidth, kCanvasHeight});
        p.SetBlendMode(SDL_BLENDMODE_BLEND);
        return;
    }
    const SDL_Color amb = Ambient(night);
    // At full night the two veils let through about 22% and 41%, together some 9% of the world's
    // own colour.
    p.Rect(0, 0, kCanvasWidth, kCanvasHeight, {amb.r, amb.g, amb.b, static_cast<Uint8>(200 * night)});
    p.Rect(0, 0, kCanvasWidth, kCanvasHeight, {8, 10, 24, static_cast<Uint8>(150 * night)});
    p.SetBlendMode(SDL_BLENDMODE_ADD);
    // Here light is added to the picture instead of scaling the ground's colour, so it goes on at
    // half strength to bleach it less.
    AddLights(ctx, night * 0.5f);
    p.SetBlendMode(SDL_BLENDMODE_BLEND);
}

}  // namespace bus::sdl
