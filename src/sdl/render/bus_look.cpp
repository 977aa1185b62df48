/*
 * Copies the looks carried by a bus's objects into plain drawing values, pulling sizes and counts
 * into drawable ranges on the way. The wheel readers build on each other: from the bus to its
 * first wheel, to the style shown on it, to that style's look.
 */
#include "sdl/render/bus_look.h"

#include <algorithm>

#include "platform/anim/material.h"
#include "platform/anim/mesh_renderer.h"
#include "platform/anim/vehicle_look.h"
#include "platform/core/game_object.h"
#include "platform/ui/sprite.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

bool ReadShape(const GameObject& o, BusShape& out) {
    const BodyLook* look = o.GetComponent<BodyLook>();
    if (!look) return false;
    out.length = std::max(look->length, 2.0f);
    out.width = std::max(look->width, 1.0f);
    out.height = std::max(look->height, 1.5f);
    out.decks = std::clamp(look->decks, 1, 2);
    out.doors = std::clamp(look->doors, 1, 4);
    out.jointFromFront = look->jointFromFront;
    out.wheelRadius = std::clamp(look->wheelRadius, 0.2f, 1.0f);
    // Axles past the fourth are dropped, and slots beyond axleCount keep what the caller had in
    // them.
    out.axleCount = std::min(static_cast<int>(look->axles.size()), BusShape::kMaxAxles);
    for (int i = 0; i < out.axleCount; ++i) out.axles[i] = look->axles[static_cast<std::size_t>(i)];
    return true;
}

bool ReadPaint(const GameObject& o, SDL_Color& out) {
    const MeshRenderer* body = o.GetComponent<MeshRenderer>();
    if (!body || !body->material || !body->material->mainTexture) return false;
    out = ToSdl(body->material->mainTexture->color);
    // Paint is drawn opaque whatever alpha the texture's colour has.
    out.a = 255;
    return true;
}

bool ReadWheel(const GameObject& style, WheelStyle& out) {
    const WheelLook* look = style.GetComponent<WheelLook>();
    if (!look) return false;
    out.tyre = ToSdl(look->tyre);
    out.rim = ToSdl(look->rim);
    out.tyre.a = out.rim.a = 255;
    out.rimSize = std::clamp(look->rimSize, 0.1f, 0.95f);
    out.tread = look->tread;
    return true;
}

bool ReadShownWheel(const GameObject& holder, WheelStyle& out) {
    for (const GameObject* style : holder.children())
        if (style->activeSelf() && ReadWheel(*style, out)) return true;
    return false;
}

bool ReadFittedWheel(const GameObject& bus, WheelStyle& out) {
    // The first "Wheels" child that has children settles the result, even when its first wheel
    // shows no style.
    for (const GameObject* child : bus.children())
        if (child->name == "Wheels" && !child->children().empty()) return ReadShownWheel(*child->children().front(), out);
    return false;
}

}  // namespace bus::sdl
