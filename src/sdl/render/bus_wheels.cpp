#include "sdl/render/bus_wheels.h"

#include "platform/anim/material.h"
#include "platform/anim/mesh_renderer.h"
#include "platform/core/game_object.h"
#include "platform/ui/sprite.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

void ReadDrivenBusLook(const GameObject* bus, FrameView& frame) {
    if (!bus) return;
    if (const MeshRenderer* body = bus->GetComponent<MeshRenderer>();
        body && body->material && body->material->mainTexture) {
        frame.hasPaint = true;
        frame.busPaint = body->material->mainTexture->color;
        frame.busPaint.a = 1;
    }
    frame.hasWheel = ReadFittedWheel(*bus, frame.busWheel);
}

void DrawTopDownWheels(Painter& p, const Placed& at, const BusShape& shape, const WheelStyle& wheel) {
    const float hx = shape.width / 2, r = shape.wheelRadius;
    constexpr float kOut = 0.14f, kTyreWidth = 0.36f;
    for (int a = 0; a < shape.axleCount; ++a) {
        const float z = shape.axles[a];
        for (float side : {-1.0f, 1.0f}) {
            const float outer = side * (hx + kOut), inner = side * (hx + kOut - kTyreWidth);
            const float x0 = side < 0 ? outer : inner, x1 = side < 0 ? inner : outer;
            at.RoundBox(p, x0, z - r, x1, z + r, 0.1f, wheel.tyre);
            if (wheel.tread)
                for (float t = z - r + 0.12f; t < z + r - 0.05f; t += 0.16f)
                    at.Box(p, x0 + 0.04f, t, x1 - 0.04f, t + 0.05f, Lighten(wheel.tyre, 0.25f));
            // The rim's lip shows at the outer edge, wider for the bigger rims.
            const float lip = 0.04f + 0.1f * wheel.rimSize;
            const float l0 = side < 0 ? outer : outer - lip, l1 = side < 0 ? outer + lip : outer;
            at.Box(p, l0, z - r * wheel.rimSize, l1, z + r * wheel.rimSize, wheel.rim);
        }
    }
}

}  // namespace bus::sdl
