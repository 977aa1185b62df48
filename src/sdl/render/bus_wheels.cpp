/*
 * Fills the frame's paint and fitted wheel from the driven bus, leaving the frame untouched when
 * there is no bus.
 */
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
    // Set on each call with a bus, whereas hasPaint is raised above but not cleared here.
    frame.hasWheel = ReadFittedWheel(*bus, frame.busWheel);
}

}  // namespace bus::sdl
