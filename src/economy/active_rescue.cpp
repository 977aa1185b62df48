/*
 * Answers a collision with an object tagged Bus by opening the rescue panel and freezing its
 * rigidbody.
 */
#include "economy/active_rescue.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace bus {

void ActiveRescue::Describe(ClassBuilder<ActiveRescue>&) {}

void ActiveRescue::OnCollisionEnter(const Collision& collision) {
    if (!collision.other) return;
    Rigidbody* body = collision.other->attachedRigidbody();
    // The collider may sit on a child part, so the rigidbody's object is preferred for the tag
    // test.
    GameObject& hit = body ? body->gameObject() : collision.other->gameObject();
    if (hit.tag != "Bus") return;
    if (BusSetting* setting = engine().FindFirstActive<BusSetting>()) setting->RescuePanelActive();
    if (body) body->SetFrozen(true);
}

}  // namespace bus
