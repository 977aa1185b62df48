// Colliders become fixtures and Rigidbodies bodies while their components are enabled.
//
// A collider goes on the body of the nearest enabled Rigidbody on its object or an ancestor, else
// on one of a few shared static ground bodies at the origin, as a fixture in world coordinates: a
// city of a thousand volumes is then a few bodies to Box2D, and one that stands still costs no
// work per step (its object tells the world when it moves, see ObjectChanged). Components of one
// object are enabled in list order and parents before children, so a collider may be enabled
// before its Rigidbody: it starts on a ground body and moves over when the Rigidbody comes (a body
// made in this frame has no contacts yet, so the move costs no events). Destroying a fixture or
// body ends its contacts at once; TriggerDispatch queues the leaves.
#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/planar.h"
#include "platform/physics/rigidbody.h"

namespace bus {

namespace {

constexpr float kMinHalfExtent = 0.01f;  // metres: Box2D needs a polygon with area

}  // namespace

// The collider's shape in world coordinates on a ground body, else in its body's frame.
void PhysicsWorld::ShapeInto(const Collider& c, b2Shape& shape) {
    b2Vec2 center;
    float angle = 0;
    if (c.ground_) {
        angle = planar::AngleFromHeading(c.pose_.heading);
        center = b2Mul(b2Transform(planar::ToB2(c.pose_.position), b2Rot(angle)), b2Vec2(c.offset.x, c.offset.z));
    } else {
        b2Transform local = b2MulT(planar::TransformOf(c.rigidbody_->gameObject()), planar::TransformOf(c.gameObject()));
        center = b2Mul(local, b2Vec2(c.offset.x, c.offset.z));
        angle = local.q.GetAngle();
    }
    if (c.shape == ColliderShape::Circle) {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_radius = std::max(c.size.x * 0.5f, kMinHalfExtent);
        circle.m_p = center;
    } else {
        static_cast<b2PolygonShape&>(shape).SetAsBox(std::max(c.size.x * 0.5f, kMinHalfExtent),
                                                    std::max(c.size.z * 0.5f, kMinHalfExtent), center, angle);
    }
}

Rigidbody* PhysicsWorld::NearestBody(const Collider& c) const {
    for (GameObject* o = &c.gameObject(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->body_ && rb->world_ == this) return rb;
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.world_) return;
    if (c.id_ == 0) c.id_ = nextColliderId_++;
    c.world_ = this;
    c.slot_ = static_cast<std::uint32_t>(colliders_.size());
    colliders_.push_back(&c);
    Bind(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c.world_ != this) return;
    Unbind(c);
    // Order in this list means nothing (events go by id), so the last one takes the place.
    Collider* last = colliders_.back();
    colliders_[c.slot_] = last;
    last->slot_ = c.slot_;
    colliders_.pop_back();
    c.world_ = nullptr;
}

b2Body* PhysicsWorld::GroundWithRoom() {
    for (std::size_t i = 0; i < grounds_.size(); ++i)
        if (groundFill_[i] < kGroundFixtures) {
            ++groundFill_[i];
            return grounds_[i];
        }
    b2BodyDef def;
    def.type = b2_staticBody;
    grounds_.push_back(world_.CreateBody(&def));
    groundFill_.push_back(1);
    return grounds_.back();
}

void PhysicsWorld::ForgetCollider(Collider& c) {
    RemoveCollider(c);
    events_.Forget(c);
}

void PhysicsWorld::ListByLayer(Collider& c) {
    auto& list = byLayer_[c.layer_];
    c.layerSlot_ = static_cast<std::uint32_t>(list.size());
    list.push_back(&c);
}

void PhysicsWorld::UnlistByLayer(Collider& c) {
    auto& list = byLayer_[c.layer_];
    Collider* last = list.back();
    list[c.layerSlot_] = last;
    last->layerSlot_ = c.layerSlot_;
    list.pop_back();
}

void PhysicsWorld::Bind(Collider& c) {
    GameObject& o = c.gameObject();
    c.layer_ = LayerMatrix::Clamp(o.layer());
    Rigidbody* rb = NearestBody(c);
    c.rigidbody_ = rb;
    if (rb) {
        c.ground_ = nullptr;
    } else {
        c.ground_ = GroundWithRoom();
        c.pose_.Take(o);
    }
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    def.shape = c.shape == ColliderShape::Circle ? static_cast<b2Shape*>(&circle) : &box;
    def.isSensor = c.isTrigger;
    def.friction = c.friction;
    def.density = std::max(c.density, 0.0f);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    ShapeInto(c, c.shape == ColliderShape::Circle ? static_cast<b2Shape&>(circle) : box);
    c.fixture_ = (rb ? rb->body_ : c.ground_)->CreateFixture(&def);
    ListByLayer(c);
    o.AddWatchers(c.ground_ ? 1 : 0, 1);
    if (rb) ApplyMass(*rb);
}

void PhysicsWorld::Unbind(Collider& c) {
    if (!c.fixture_) return;
    GameObject& o = c.gameObject();
    o.RemoveWatchers(c.ground_ ? 1 : 0, 1);
    UnlistByLayer(c);
    // rigidbody_ and fixture_ stay set while Box2D reports the ended contacts.
    c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    if (c.ground_) {
        std::size_t i = static_cast<std::size_t>(std::find(grounds_.begin(), grounds_.end(), c.ground_) - grounds_.begin());
        --groundFill_[i];
        c.ground_ = nullptr;
    }
    c.fixture_ = nullptr;
    Rigidbody* rb = c.rigidbody_;
    c.rigidbody_ = nullptr;
    if (rb && rb->body_ && rb->isActiveAndEnabled()) ApplyMass(*rb);
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.world_) return;
    GameObject& o = rb.gameObject();
    rb.pose_.Take(o);
    b2BodyDef def;
    def.type = rb.type == BodyType::Static ? b2_staticBody : b2_dynamicBody;
    def.position = planar::ToB2(rb.pose_.position);
    def.angle = planar::AngleFromHeading(rb.pose_.heading);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body_ = world_.CreateBody(&def);
    rb.world_ = this;
    rb.appliedType_ = rb.type;
    rb.appliedLinearDamping_ = rb.linearDamping;
    rb.appliedAngularDamping_ = rb.angularDamping;
    rb.body_->SetLinearDamping(rb.linearDamping);
    rb.body_->SetAngularDamping(rb.angularDamping);
    bodies_.push_back(&rb);

    // Colliders below it that were on their own, or on a body further up, now belong to it.
    for (Collider* c : colliders_)
        if (c->rigidbody_ != &rb && (&c->gameObject() == &o || c->gameObject().IsDescendantOf(&o)) &&
            NearestBody(*c) == &rb) {
            Unbind(*c);
            Bind(*c);
        }
    ApplyMass(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    if (rb.world_ != this) return;
    scratch_.clear();
    for (Collider* c : colliders_)
        if (c->rigidbody_ == &rb) scratch_.push_back(c);
    for (Collider* c : scratch_) Unbind(*c);
    world_.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &rb));
    // Colliders that stay in the world (the Rigidbody alone was disabled) find another body.
    for (Collider* c : scratch_)
        if (c->isActiveAndEnabled() && c->gameObject().activeInHierarchy()) Bind(*c);
    scratch_.clear();
}

void PhysicsWorld::ForgetBody(Rigidbody& rb) {
    RemoveBody(rb);
    events_.ForgetBodyObject(rb.gameObject());
}

void PhysicsWorld::ApplyMass(Rigidbody& rb) {
    b2Body* body = rb.body_;
    rb.appliedMass_ = rb.mass;
    rb.appliedCenterOfMass_ = rb.centerOfMassOffset;
    if (body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();  // from the fixtures' densities
    bool setMass = rb.mass > 0;
    bool setCenter = !(rb.centerOfMassOffset == Vec3{});
    if (!setMass && !setCenter) return;
    b2MassData md;
    body->GetMassData(&md);
    float centralI = md.I - md.mass * b2Dot(md.center, md.center);
    float newMass = setMass ? rb.mass : md.mass;
    if (md.mass > 0) centralI *= newMass / md.mass;
    md.mass = newMass;
    if (setCenter) md.center = b2Vec2(rb.centerOfMassOffset.x, rb.centerOfMassOffset.z);
    md.I = centralI + newMass * b2Dot(md.center, md.center);
    body->SetMassData(&md);
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& rb) {
    b2Body* body = rb.body_;
    if (rb.type != rb.appliedType_) {
        rb.appliedType_ = rb.type;
        body->SetType(rb.type == BodyType::Static ? b2_staticBody : b2_dynamicBody);
        ApplyMass(rb);
    }
    if (rb.linearDamping != rb.appliedLinearDamping_) {
        rb.appliedLinearDamping_ = rb.linearDamping;
        body->SetLinearDamping(rb.linearDamping);
    }
    if (rb.angularDamping != rb.appliedAngularDamping_) {
        rb.appliedAngularDamping_ = rb.angularDamping;
        body->SetAngularDamping(rb.angularDamping);
    }
    if (rb.mass != rb.appliedMass_ || !(rb.centerOfMassOffset == rb.appliedCenterOfMass_)) ApplyMass(rb);
}

}  // namespace bus
