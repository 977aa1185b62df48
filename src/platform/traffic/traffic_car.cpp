/*
 * Counts in busHits the collisions a traffic car enters with anything tagged Bus.
 */
#include "platform/traffic/traffic_car.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace bus {

void TrafficCar::OnCollisionEnter(const Collision& hit) {
    if (!hit.other) return;
    const Rigidbody* body = hit.other->attachedRigidbody();
    const GameObject& owner = body ? body->gameObject() : hit.other->gameObject();
    // The tag may be on the body's object or the collider's own; having both still counts once.
    if (owner.tag == "Bus" || hit.other->gameObject().tag == "Bus") ++busHits;
}

}  // namespace bus
