/*
 * Turns flat ground boxes from content into scene objects with a box collider. Both public makers
 * go through one helper that creates, poses and layers the object; they differ in whether the
 * collider is a trigger and in who picks the layer.
 */
#include "scenes/game_play/placed_boxes.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "scenes/game_play/physics_layers.h"

namespace bus {

void PlaceOnGround(GameObject* o, const GroundBox& box) {
    o->SetPosition({box.x, 0, box.z});
    o->SetRotation(Quat::Heading(box.heading));
}

void PlaceOnGround(GameObject* o, const Placement& at) {
    o->SetPosition({at.x, 0, at.z});
    o->SetRotation(Quat::Heading(at.heading));
}

namespace {
GameObject* Box(Engine& engine, GameObject* parent, std::string name, const GroundBox& box, bool trigger, int layer) {
    GameObject* o = engine.CreateObject(std::move(name), parent);
    PlaceOnGround(o, box);
    o->SetLayer(layer);
    auto* c = o->AddComponent<Collider>();
    // A ground box has no height, so each collider is 1 high, whatever its footprint.
    c->size = {box.sizeX, 1, box.sizeZ};
    c->isTrigger = trigger;
    return o;
}
}  // namespace

GameObject* TriggerVolume(Engine& engine, GameObject* parent, std::string name, const GroundBox& box, const char* tag) {
    // The layer is fixed here; a caller needing another one resets it afterwards, as TollPlazas
    // does with kPlazas.
    GameObject* o = Box(engine, parent, std::move(name), box, true, layers::kTriggers);
    o->tag = tag;
    return o;
}

GameObject* SolidBox(Engine& engine, GameObject* parent, std::string name, const GroundBox& box, int layer) {
    return Box(engine, parent, std::move(name), box, false, layer);
}

}  // namespace bus
