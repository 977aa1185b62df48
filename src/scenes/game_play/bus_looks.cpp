// How a bus shows: its paints as pictures in materials, its body's shape and its wheels' looks.
#include <string>

#include "content/bus_model.h"
#include "platform/anim/material.h"
#include "platform/anim/mesh_renderer.h"
#include "platform/anim/vehicle_look.h"
#include "platform/core/game_object.h"
#include "scenes/game_play/bus_parts.h"
#include "scenes/scene_art.h"

namespace bus {

// The name joins model index and paint index, so no two paints share a sprite name. `paint` must
// be below model.paints.size(): nothing checks it here.
const Sprite* PaintSprite(const BusModel& model, std::size_t paint) {
    const CustomStyle& p = model.paints[paint];
    return ColourSprite("paint " + std::to_string(model.index) + " " + std::to_string(paint), HexColor(p.colour));
}

// Looked up by a name holding the model's index, so every call for one bus reaches the same
// material. Paint 0 is read on each call, so a model needs at least one paint.
Material* PaintMaterial(const BusModel& model) {
    return MaterialBank::Shared().Get("bus " + std::to_string(model.index) + " paint", PaintSprite(model, 0));
}

// The separate name keeps a previewed paint off the bus's own material.
Material* PreviewMaterial(const BusModel& model) {
    return MaterialBank::Shared().Get("bus " + std::to_string(model.index) + " preview", PaintSprite(model, 0));
}

MeshRenderer* AddBodyLook(GameObject* o, const BusModel& model, Material* paint) {
    auto* look = o->AddComponent<BodyLook>();
    const BusPhysics& p = model.physics;
    look->length = p.length;
    look->width = p.width;
    look->height = model.look.height;
    look->decks = model.look.decks;
    look->doors = model.look.doors;
    look->wheelRadius = p.wheelRadius;
    // Axles are z offsets from the body's centre and must agree with FrameOf: length 12, overhang
    // 2.7 and wheelbase 5.9 give 3.3 and -2.6.
    const float front = p.length / 2 - p.frontOverhang;
    look->axles = {front, front - p.wheelbase};
    // The joint takes precedence over is6Tire, as in Wheels, so the third axle matches the extra
    // wheels' position.
    if (p.articulation) {
        look->jointFromFront = p.articulation->jointFromFront;
        look->axles.push_back(p.length / 2 - p.articulation->jointFromFront - p.articulation->rearAxleFromJoint);
    } else if (model.drivable.is6Tire) {
        look->axles.push_back(front - p.wheelbase - 1.35f);  // a tag axle behind the drive axle
    }
    auto* body = o->AddComponent<MeshRenderer>();
    body->material = paint;
    return body;
}

void AddWheelLook(GameObject* style, const CustomStyle& tyre) {
    auto* look = style->AddComponent<WheelLook>();
    look->tyre = HexColor(tyre.colour);
    look->rim = HexColor(tyre.rim);
    look->rimSize = tyre.rimSize;
    look->tread = tyre.tread;
}

}  // namespace bus
