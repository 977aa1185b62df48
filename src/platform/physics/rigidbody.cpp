/*
 * Passes the game's motion controls through to a Box2D body, swapping planes and flipping the sign
 * of angles on the way. Enabling registers with the engine's PhysicsWorld, which creates body_;
 * disabling destroys it. Without a body, motion setters and forces do nothing and velocities read
 * zero. While frozen, they are dropped too, not stored for later.
 */
#include "platform/physics/rigidbody.h"

#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/planar.h"

namespace bus {

Rigidbody::~Rigidbody() {
    // Objects are disabled before they are destroyed, so this only guards odd paths.
    if (world_) world_->ForgetBody(*this);
}

void Rigidbody::OnEnabled() {
    if (PhysicsWorld* w = PhysicsWorld::Of(engine())) w->AddBody(*this);
}

void Rigidbody::OnDisabled() {
    if (world_) world_->RemoveBody(*this);
}

// Goes through the engine because world_ is already null after a disable; ForgetBody then skips
// the removal but still clears the queued events.
void Rigidbody::OnDestroyed() {
    // Its events still queued name a component about to be freed.
    if (PhysicsWorld* w = PhysicsWorld::Of(engine())) w->ForgetBody(*this);
}

void Rigidbody::SetFrozen(bool frozen) {
    frozen_ = frozen;
    if (frozen_ && body_) {
        body_->SetLinearVelocity(b2Vec2(0, 0));
        body_->SetAngularVelocity(0);
    }
}

Vec3 Rigidbody::velocity() const { return body_ ? planar::FromB2(body_->GetLinearVelocity()) : Vec3{}; }

void Rigidbody::SetVelocity(Vec3 v) {
    if (body_ && !frozen_) body_->SetLinearVelocity(planar::ToB2(v));
}

float Rigidbody::angularVelocity() const { return body_ ? -body_->GetAngularVelocity() * kRad2Deg : 0.0f; }

void Rigidbody::SetAngularVelocity(float degPerSecond) {
    if (body_ && !frozen_) body_->SetAngularVelocity(-degPerSecond * kDeg2Rad);
}

// The true wakes a sleeping body, which would otherwise ignore the force.
void Rigidbody::AddForce(Vec3 worldForce) {
    if (body_ && !frozen_) body_->ApplyForceToCenter(planar::ToB2(worldForce), true);
}

void Rigidbody::AddForceAtPosition(Vec3 worldForce, Vec3 worldPoint) {
    if (body_ && !frozen_) body_->ApplyForce(planar::ToB2(worldForce), planar::ToB2(worldPoint), true);
}

void Rigidbody::AddTorque(float torqueNm) {
    // Heading grows clockwise seen from above, Box2D angles anticlockwise.
    if (body_ && !frozen_) body_->ApplyTorque(-torqueNm, true);
}

void Rigidbody::AddImpulse(Vec3 worldImpulse) {
    if (body_ && !frozen_) body_->ApplyLinearImpulseToCenter(planar::ToB2(worldImpulse), true);
}

float Rigidbody::bodyMass() const { return body_ ? body_->GetMass() : mass; }

float Rigidbody::inertia() const {
    if (!body_) return 0;
    b2Vec2 c = body_->GetLocalCenter();
    // Parallel axis theorem: 20 about the origin with mass 2 centred 3 m away leaves 20 - 2 * 9 =
    // 2.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);  // Box2D's is about the body origin
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (!body_) return gameObject().TransformPoint(centerOfMassOffset);
    return planar::FromB2(body_->GetWorldCenter(), gameObject().position().y);
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    return body_ ? planar::FromB2(body_->GetLinearVelocityFromWorldPoint(planar::ToB2(worldPoint))) : Vec3{};
}

void Rigidbody::Teleport(Vec3 position, float headingDeg) {
    GameObject& o = gameObject();
    o.SetPosition(position);
    Vec3 e = o.eulerAngles();
    o.SetRotation(Quat::Euler(e.x, headingDeg, e.z));
    if (!body_) return;
    float angle = planar::AngleFromHeading(headingDeg);
    body_->SetTransform(planar::ToB2(position), angle);
    // Keeps PoseCache::Moved from reporting this as a game move; a heading of 450 is cached as 90.
    pose_.Take(o, WrapDegrees(headingDeg));
    // The held pose moves too, or restoring a frozen body would undo the teleport.
    heldX_ = position.x;
    heldY_ = position.z;
    heldAngle_ = angle;
}

}  // namespace bus
