// A bus's colliders. The bus object carries the one box that trigger volumes count: the whole
// body (an articulated bus too: the vehicle drives it as one rigid body, so its rear section is
// not a body of its own). The mirrors are children on the BusBody layer: they hit walls and
// traffic but never touch a trigger, so a stop's ring fills by one step per physics step.
#include "content/bus_model.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "scenes/game_play/bus_parts.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/physics_layers.h"

namespace bus {

namespace {

constexpr float kBodyHeight = 3;  // the physics is flat; the height is what the renderer may use
constexpr float kMirrorReach = 0.25f;  // m beyond the body's side

Collider* BodyBox(GameObject* o, float width, float length, Vec3 offset) {
    auto* c = o->AddComponent<Collider>();
    c->size = {width, kBodyHeight, length};
    c->offset = offset;
    return c;
}

}  // namespace

void BuildBusBody(GamePlayBuild& b, GameObject* bus, const BusModel& model) {
    const BusFrame f = FrameOf(model);
    // First child: the horn's ray starts at the front bumper and looks ahead.
    GameObject* front = b.engine.CreateObject("Front", bus);
    front->SetLocalPosition({0, 1.2f, f.length / 2});

    BodyBox(bus, f.width, f.length, {});
    for (int side : {-1, 1}) {
        GameObject* mirror = b.engine.CreateObject(side < 0 ? "MirrorLeft" : "MirrorRight", bus);
        mirror->SetLayer(layers::kBusBody);
        mirror->SetLocalPosition({static_cast<float>(side) * (f.width / 2 + kMirrorReach / 2), 1.8f, f.length / 2 - 0.6f});
        BodyBox(mirror, kMirrorReach, 0.3f, {});
    }
}

}  // namespace bus
