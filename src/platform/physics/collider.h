// A box or circle collider on a scene object: solid, or a trigger volume (a Box2D sensor).
// Level designers set: shape, size (x = width, z = length, metres), offset, trigger flag.
#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Fixture;

namespace bus {

class Rigidbody;

enum class ColliderShape { Box, Circle };

class Collider : public Component {
public:
    ColliderShape shape = ColliderShape::Box;
    Vec3 size{1, 1, 1};   // box: x and z extents in metres (y ignored); circle: radius = size.x / 2
    Vec3 offset{0, 0, 0}; // centre relative to the object, in the object's frame
    bool isTrigger = false;
    float friction = 0.6f;
    float density = 1.0f;  // kg per m^2, for bodies whose mass is not set explicitly

    // The body this collider belongs to: a Rigidbody on its object or an ancestor (else a static body
    // the world makes for it).
    Rigidbody* attachedRigidbody() const;
    // Centre and heading of the volume in the world.
    Vec3 worldCenter() const;

    void OnEnabled() override;
    void OnDisabled() override;

    b2Fixture* fixture() const { return fixture_; }

private:
    friend class PhysicsWorld;
    b2Fixture* fixture_ = nullptr;
};

}  // namespace bus
