/*
 * Resolves a collider to the object whose tag counts, the attached rigidbody's if there is one,
 * and compares that tag with kBusTag.
 */
#include "level/route_trigger.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace bus::route {

GameObject& EnteringBody(const Collider& other) {
    if (Rigidbody* body = other.attachedRigidbody()) return body->gameObject();
    return other.gameObject();
}

bool IsBus(const Collider& other) { return EnteringBody(other).tag == kBusTag; }

}  // namespace bus::route
