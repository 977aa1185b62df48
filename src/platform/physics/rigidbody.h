// A physics body on a scene object: dynamic, static, or frozen (held at rest but still dynamic, so
// it keeps touching the trigger volumes it stands in). World x/z map to Box2D x/y; heading h
// degrees maps to Box2D angle -h radians.
#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/pose_cache.h"

class b2Body;

namespace bus {

class PhysicsWorld;

enum class BodyType { Dynamic, Static };

class Rigidbody : public Component {
public:
    // Type, mass, damping and the centre of mass may be changed at any time: the next step applies
    // them. The centre of mass is centerOfMassOffset when it is not zero, else the colliders' centroid.
    BodyType type = BodyType::Dynamic;
    float mass = 0;             // kg; 0: from the colliders' density
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    Vec3 centerOfMassOffset{};  // object frame, metres

    ~Rigidbody() override;

    // Frozen: zero velocity every step, no forces, pose restored after the step.
    bool frozen() const { return frozen_; }
    void SetFrozen(bool frozen);

    Vec3 velocity() const;          // world m/s, y = 0
    void SetVelocity(Vec3 v);
    float angularVelocity() const;  // degrees per second about +y (heading rate)
    void SetAngularVelocity(float degPerSecond);
    void AddForce(Vec3 worldForce);                      // N, at the centre of mass
    void AddForceAtPosition(Vec3 worldForce, Vec3 worldPoint);
    void AddTorque(float torqueNm);                      // about +y, positive turns heading up
    void AddImpulse(Vec3 worldImpulse);
    float bodyMass() const;
    float inertia() const;  // kg m^2 about the centre of mass
    Vec3 worldCenterOfMass() const;
    Vec3 PointVelocity(Vec3 worldPoint) const;

    // Moves the body at once (and its object), velocity untouched.
    void Teleport(Vec3 position, float headingDeg);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    b2Body* body() const { return body_; }

private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;
    bool frozen_ = false;
    PhysicsWorld* world_ = nullptr;  // set while registered with a world
    PoseCache pose_;
    // What the body was last given, so that a changed field is applied at the next step.
    BodyType appliedType_ = BodyType::Dynamic;
    float appliedMass_ = 0;
    float appliedLinearDamping_ = 0;
    float appliedAngularDamping_ = 0;
    Vec3 appliedCenterOfMass_{};
    // Where a frozen body stood before the step (Box2D x, y, angle).
    float heldX_ = 0, heldY_ = 0, heldAngle_ = 0;
};

}  // namespace bus
