#include "platform/physics/collider.h"

#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/planar.h"
#include "platform/physics/rigidbody.h"

namespace bus {

Collider::~Collider() {
    // Objects are disabled before they are destroyed, so this only guards odd paths.
    if (world_) world_->ForgetCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (fixture_) return rigidbody_;
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

bool Collider::FixtureCircle(Vec3& centre, float& radius) const {
    if (!fixture_) return false;
    const b2AABB& box = fixture_->GetAABB(0);
    const b2Vec2 mid = box.GetCenter(), half = box.GetExtents();
    centre = {mid.x, 0, mid.y};
    radius = half.Length();
    return true;
}

Vec3 Collider::worldCenter() const {
    const GameObject& o = gameObject();
    // No offset to turn: the object's own place, without working out its heading.
    if (offset.x == 0 && offset.z == 0) return {o.position().x, o.position().y + offset.y, o.position().z};
    b2Vec2 c = b2Mul(planar::TransformOf(o), b2Vec2(offset.x, offset.z));
    return planar::FromB2(c, o.position().y + offset.y);
}

void Collider::OnEnabled() {
    if (PhysicsWorld* w = PhysicsWorld::Of(engine())) w->AddCollider(*this);
}

void Collider::OnDisabled() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::OnDestroyed() {
    // Its events still queued name a component about to be freed.
    if (PhysicsWorld* w = PhysicsWorld::Of(engine())) w->ForgetCollider(*this);
}

}  // namespace bus
