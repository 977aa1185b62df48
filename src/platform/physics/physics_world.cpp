// One step, in order: game moves and changed body settings reach Box2D (frozen bodies are zeroed
// and their pose kept; standing colliders whose objects moved or changed layer since the last step
// are reshaped or refiltered, and only those), Box2D steps with no game code running, dynamic bodies write their pose back
// to their objects (frozen ones are put back instead), then trigger and collision events run.
// Sleeping is off: a static volume shown or moved over a sleeping body would never notice it.
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <bit>

#include "platform/physics/collider.h"
#include "platform/physics/planar.h"
#include "platform/physics/rigidbody.h"

namespace bus {

namespace {

// Closest fixture along the ray that passes the mask; ties go to the older collider.
class ClosestHit final : public b2RayCastCallback {
public:
    ClosestHit(std::uint32_t mask, bool hitTriggers) : mask_(mask), hitTriggers_(hitTriggers) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        auto* c = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
        if (!c || (c->layerBit() & mask_) == 0) return -1;  // -1: as if it were not there
        if (fixture->IsSensor() && !hitTriggers_) return -1;
        if (!collider || fraction < this->fraction || (fraction == this->fraction && c->id() < collider->id())) {
            collider = c;
            this->point = point;
            this->normal = normal;
            this->fraction = fraction;
        }
        return this->fraction;  // clip the ray: only closer fixtures matter now
    }

    Collider* collider = nullptr;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};
    float fraction = 1;

private:
    std::uint32_t mask_;
    bool hitTriggers_;
};

bool Answer(const ClosestHit& query, float height, float maxDistance, RaycastHit& hit) {
    if (!query.collider) return false;
    hit.collider = query.collider;
    hit.point = planar::FromB2(query.point, height);
    hit.normal = planar::FromB2(query.normal);
    hit.distance = query.fraction * maxDistance;
    return true;
}

// Box2D's own ray walk, over a list instead of its tree: each fixture whose box the ray can reach
// (the tree's own two tests) is offered the ray clipped to the closest hit so far, and ClosestHit's
// tie rule makes the answer independent of the order. Returns false once a hit at the very start
// ends the walk, as it ends Box2D's.
bool OfferRay(const std::vector<Collider*>& among, b2RayCastInput& input, ClosestHit& query) {
    constexpr float kSkin = 0.01f;  // m round each box: rounding must not cull a fixture on its edge
    const b2Vec2 p1 = input.p1, p2 = input.p2;
    b2Vec2 across = b2Cross(1.0f, p2 - p1);
    across.Normalize();
    const b2Vec2 absAcross = b2Abs(across);
    for (Collider* c : among) {
        b2Fixture* fixture = c ? c->fixture() : nullptr;
        if (!fixture) continue;
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            const b2AABB& box = fixture->GetAABB(child);
            const b2Vec2 to = p1 + input.maxFraction * (p2 - p1);
            if (b2Min(p1.x, to.x) > box.upperBound.x + kSkin || b2Max(p1.x, to.x) < box.lowerBound.x - kSkin ||
                b2Min(p1.y, to.y) > box.upperBound.y + kSkin || b2Max(p1.y, to.y) < box.lowerBound.y - kSkin)
                continue;
            const b2Vec2 half = box.GetExtents() + b2Vec2(kSkin, kSkin);
            if (b2Abs(b2Dot(across, p1 - box.GetCenter())) - b2Dot(absAcross, half) > 0.0f) continue;
            b2RayCastOutput output;
            if (!fixture->RayCast(&output, input, child)) continue;
            const float f = output.fraction;
            const float clip = query.ReportFixture(fixture, (1.0f - f) * p1 + f * p2, output.normal, f);
            if (clip == 0) return false;
            if (clip > 0) input.maxFraction = clip;
        }
    }
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), world_(b2Vec2(0, 0)) {
    world_.SetAllowSleeping(false);
    world_.SetContactListener(&events_);
    world_.SetContactFilter(&layers_);
    colliders_.reserve(1024);
    for (auto& list : byLayer_) list.reserve(64);
    bodies_.reserve(256);
    scratch_.reserve(64);
    grounds_.reserve(64);
    groundFill_.reserve(64);
    groundsToSync_.reserve(64);
    engine.physics = this;
    // Objects built before the world: bodies first, so their colliders land on them.
    for (const auto& o : engine.objects())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->isActiveAndEnabled()) AddBody(*rb);
    for (const auto& o : engine.objects())
        for (const auto& c : o->components())
            if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->isActiveAndEnabled()) AddCollider(*col);
}

PhysicsWorld::~PhysicsWorld() {
    // b2World frees its bodies and fixtures without callbacks; the components only lose them.
    world_.SetContactListener(nullptr);
    world_.SetContactFilter(nullptr);
    for (Collider* c : colliders_) {
        if (c->fixture_) c->gameObject().RemoveWatchers(c->ground_ ? 1 : 0, 1);
        c->fixture_ = nullptr;
        c->ground_ = nullptr;
        c->rigidbody_ = nullptr;
        c->world_ = nullptr;
    }
    for (Rigidbody* rb : bodies_) {
        rb->body_ = nullptr;
        rb->world_ = nullptr;
    }
    if (engine_.physics == this) engine_.physics = nullptr;
}

PhysicsWorld* PhysicsWorld::Of(Engine& engine) { return dynamic_cast<PhysicsWorld*>(engine.physics); }

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (layers_.Collide(a, b) == collide) return;
    layers_.Set(a, b, collide);
    a = LayerMatrix::Clamp(a);
    b = LayerMatrix::Clamp(b);
    // Box2D filters a contact when it is made; existing ones must be told to look again.
    for (Collider* c : colliders_)
        if (c->layer_ == a || c->layer_ == b) c->fixture_->Refilter();
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                           RaycastHit& hit, bool hitTriggers) const {
    b2Vec2 d(direction.x, direction.z);
    float length = d.Length();
    if (!(length > 1e-6f) || !(maxDistance > 0) || layerMask == 0) return false;
    maxDistance = std::min(maxDistance, kMaxRayLength);
    d *= maxDistance / length;
    b2Vec2 from(origin.x, origin.z);
    ClosestHit query(layerMask, hitTriggers);
    // A mask of few colliders (the cars, the bus) is quicker to test one by one than through a
    // tree that holds the whole standing city.
    std::size_t few = 0;
    for (std::uint32_t bits = layerMask; bits != 0; bits &= bits - 1) few += byLayer_[std::countr_zero(bits)].size();
    if (few <= kFewForRay) {
        b2RayCastInput input;
        input.p1 = from;
        input.p2 = from + d;
        input.maxFraction = 1;
        for (std::uint32_t bits = layerMask; bits != 0; bits &= bits - 1)
            if (!OfferRay(byLayer_[std::countr_zero(bits)], input, query)) break;
    } else {
        world_.RayCast(&query, from, from + d);
    }
    return Answer(query, origin.y, maxDistance, hit);
}

bool PhysicsWorld::RaycastAmong(const std::vector<Collider*>& among, Vec3 origin, Vec3 direction, float maxDistance,
                                std::uint32_t layerMask, RaycastHit& hit, bool hitTriggers) const {
    b2Vec2 d(direction.x, direction.z);
    float length = d.Length();
    if (!(length > 1e-6f) || !(maxDistance > 0) || layerMask == 0) return false;
    maxDistance = std::min(maxDistance, kMaxRayLength);
    d *= maxDistance / length;
    b2RayCastInput input;
    input.p1.Set(origin.x, origin.z);
    input.p2 = input.p1 + d;
    input.maxFraction = 1;
    ClosestHit query(layerMask, hitTriggers);
    OfferRay(among, input, query);
    return Answer(query, origin.y, maxDistance, hit);
}

void PhysicsWorld::Step(double seconds) {
    SyncBeforeStep();
    world_.Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);
    SyncAfterStep();
    events_.Dispatch();
}

void PhysicsWorld::SyncBeforeStep() {
    for (Rigidbody* rb : bodies_) {
        b2Body* body = rb->body_;
        ApplyBodySettings(*rb);
        if (rb->pose_.Moved(rb->gameObject()))
            body->SetTransform(planar::ToB2(rb->pose_.position), planar::AngleFromHeading(rb->pose_.heading));
        if (rb->frozen_ && body->GetType() == b2_dynamicBody) {
            body->SetLinearVelocity(b2Vec2(0, 0));
            body->SetAngularVelocity(0);
            rb->heldX_ = body->GetPosition().x;
            rb->heldY_ = body->GetPosition().y;
            rb->heldAngle_ = body->GetAngle();
        }
    }
    // Only objects whose pose or layer changed: a standing city costs nothing here.
    engine_.DrainChanged([this](GameObject& o) { ObjectChanged(o); });
    // Box2D refreshes a body's fixtures in the broad phase when the body is placed; a ground body
    // is placed where it stands, once for all its reshaped fixtures.
    for (b2Body* ground : groundsToSync_) ground->SetTransform(ground->GetPosition(), ground->GetAngle());
    groundsToSync_.clear();
}

void PhysicsWorld::ObjectChanged(GameObject& o) {
    for (const auto& comp : o.components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || c->world_ != this || !c->fixture_) continue;
        int layer = LayerMatrix::Clamp(o.layer());
        if (layer != c->layer_) {
            UnlistByLayer(*c);
            c->layer_ = layer;
            ListByLayer(*c);
            c->fixture_->Refilter();
        }
        if (c->ground_ && c->pose_.Moved(o)) {
            ShapeInto(*c, *c->fixture_->GetShape());
            if (std::find(groundsToSync_.begin(), groundsToSync_.end(), c->ground_) == groundsToSync_.end())
                groundsToSync_.push_back(c->ground_);
        }
    }
}

void PhysicsWorld::SyncAfterStep() {
    for (Rigidbody* rb : bodies_) {
        b2Body* body = rb->body_;
        if (body->GetType() != b2_dynamicBody) continue;
        if (rb->frozen_) {
            // Put back whatever the step did to it; it stays dynamic, so its sensor contacts live on.
            if (body->GetPosition().x != rb->heldX_ || body->GetPosition().y != rb->heldY_ ||
                body->GetAngle() != rb->heldAngle_)
                body->SetTransform(b2Vec2(rb->heldX_, rb->heldY_), rb->heldAngle_);
            body->SetLinearVelocity(b2Vec2(0, 0));
            body->SetAngularVelocity(0);
            continue;
        }
        GameObject& o = rb->gameObject();
        b2Vec2 p = body->GetPosition();
        float heading = planar::HeadingFromAngle(body->GetAngle());
        Vec3 now = o.position();
        if (p.x == now.x && p.y == now.z && heading == rb->pose_.heading) continue;  // at rest
        const Quat r = o.rotation();
        Quat turned;
        if (r.x == 0 && r.z == 0) {
            // Upright (a car): the heading is the whole rotation, no Euler round trip needed.
            turned = planar::HeadingRotation(body->GetTransform().q);
        } else {
            const Vec3 e = r.EulerAngles();  // keep roll and pitch: the vehicle layer owns them
            turned = Quat::Euler(e.x, heading, e.z).Normalized();
        }
        o.SetPose({p.x, now.y, p.y}, turned);
        rb->pose_.Take(o, heading);
    }
}

}  // namespace bus
