// A box or circle collider on a scene object: solid, or a trigger volume (a Box2D sensor).
// Level designers set: shape, size (x = width, z = length, metres), offset, trigger flag.
#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/pose_cache.h"

class b2Body;
class b2Fixture;

namespace bus {

class PhysicsWorld;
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
    // Shape, size, offset, the trigger flag, the body it goes on and its place on that body are
    // taken when the collider is enabled; a change (or a new parent) takes effect at the next
    // enable. The object's scale does not apply: sizes are metres.

    ~Collider() override;

    // The body this collider belongs to: the nearest enabled Rigidbody on its object or an ancestor
    // (else null: it stands on one of the world's shared ground bodies).
    Rigidbody* attachedRigidbody() const;
    // Centre of the volume in the world (y: the object's height plus offset.y).
    Vec3 worldCenter() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    b2Fixture* fixture() const { return fixture_; }
    // The flat circle (centre y = 0) round the box the broad phase holds for the fixture, which
    // the fixture lies inside wherever its body stands now. False without a fixture.
    bool FixtureCircle(Vec3& centre, float& radius) const;
    // Standing colliders (no Rigidbody) share a few static ground bodies; a move of their object
    // (or of an ancestor) reshapes the fixture in place before the next step, so the contacts live on.
    bool onGround() const { return ground_ != nullptr; }
    // Its number in the order colliders were first enabled in the world (0 before): events are
    // dispatched in this order, never by address.
    std::uint32_t id() const { return id_; }
    // The layer the world filters and ray casts by: the object's layer clamped to 0..31, as of the
    // last step (a change of the object's layer is picked up before the next one).
    int physicsLayer() const { return layer_; }
    std::uint32_t layerBit() const { return 1u << layer_; }

private:
    friend class PhysicsWorld;
    b2Fixture* fixture_ = nullptr;
    PhysicsWorld* world_ = nullptr;    // set while registered with a world
    b2Body* ground_ = nullptr;         // the shared static body holding it, when no Rigidbody
    Rigidbody* rigidbody_ = nullptr;   // the Rigidbody whose body holds the fixture
    std::uint32_t id_ = 0;
    std::uint32_t slot_ = 0;           // its index in the world's collider list
    std::uint32_t layerSlot_ = 0;      // its index in the world's list of its layer
    int layer_ = 0;                    // the object's layer when the filter was last set
    PoseCache pose_;                   // of its object, while on the ground
};

}  // namespace bus
