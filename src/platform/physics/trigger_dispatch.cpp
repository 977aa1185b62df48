// Trigger and collision dispatch.
//
// Must do: give every component of the objects involved an enter, a stay per physics step and a
// leave for each touching (trigger collider, other collider) pair, and a collision enter for each
// solid contact that begins, in an order that does not depend on memory addresses.
//
// Assumes: Box2D reports sensor contacts by begin and end only, calls EndContact from
// DestroyFixture / DestroyBody at any time (a hide in a frame handler, a destroy in another
// handler), and nothing may touch the world inside its callbacks. Handlers may hide, show and
// destroy objects. Collider and object memory lives until the end of the frame in which it is
// destroyed, and Forget() is called when a collider is destroyed.
//
// How: the callbacks only record. BeginContact adds the pair to a sorted set (or a hit to a
// queue); EndContact removes the pair and queues a leave if its enter was delivered (a pair that
// ends before its enter is never seen). Dispatch, after each world step, runs in this order:
//   1. leave   for pairs that ended since the last dispatch, by key. They come first because
//              they are older than this step's begins: an object hidden and shown again between
//              two steps gets leave then enter, and ends up inside, as it is.
//   2. enter   for pairs that began in this step, by key;
//   3. stay    for every pair touching after the step, by key (so also in the step it entered);
//   4. collision enter for solid contacts that began in this step, by key.
// A key is (trigger id, other id) for triggers and (lower id, higher id) for hits; ids count
// colliders in the order they were first enabled in the world. Leaves and hits are double-buffered and the enter and stay
// passes walk a snapshot of keys, each looked up again before delivery, so a handler that ends a
// pair (hide, disable, destroy) is safe: the pair's later events in this pass are skipped and its
// leave waits for the next dispatch. A destroyed collider's pairs and queued events are dropped,
// leave included (its argument would not outlive the frame), and an event whose side is destroyed
// by one receiver is not passed on to the rest. Receivers: the trigger's object (told
// the other collider), the other collider's object and its body's object if different (told the
// trigger); for hits both objects and their bodies' objects. Only active and enabled components.
// Steady steps do not allocate: every buffer keeps its capacity.
#include "platform/physics/trigger_dispatch.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace bus {

namespace {

constexpr std::size_t kReserve = 256;

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

GameObject* BodyObjectOf(const Collider& c) {
    Rigidbody* rb = c.attachedRigidbody();
    return rb ? &rb->gameObject() : &c.gameObject();
}

std::uint64_t KeyOf(std::uint32_t first, std::uint32_t second) {
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

template <class T>
void SortByKey(std::vector<T>& v) {
    std::sort(v.begin(), v.end(), [](const T& a, const T& b) { return a.key < b.key; });
}

}  // namespace

TriggerDispatch::TriggerDispatch() {
    pairs_.reserve(kReserve);
    leaves_.reserve(kReserve);
    leavesNow_.reserve(kReserve);
    hits_.reserve(kReserve);
    hitsNow_.reserve(kReserve);
    keys_.reserve(kReserve);
}

void TriggerDispatch::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    if (!a || !b) return;

    if (fa->IsSensor() || fb->IsSensor()) {
        // Two sensors can touch when one is on a dynamic body: the static one is the trigger.
        bool aIsTrigger = fa->IsSensor();
        if (fa->IsSensor() && fb->IsSensor())
            aIsTrigger = (a->attachedRigidbody() == nullptr) != (b->attachedRigidbody() == nullptr)
                             ? a->attachedRigidbody() == nullptr
                             : a->id() < b->id();
        Collider* trigger = aIsTrigger ? a : b;
        Collider* other = aIsTrigger ? b : a;
        Pair p;
        p.key = KeyOf(trigger->id(), other->id());
        p.trigger = trigger;
        p.other = other;
        p.otherBody = BodyObjectOf(*other);
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p.key,
                                   [](const Pair& q, std::uint64_t k) { return q.key < k; });
        if (it != pairs_.end() && it->key == p.key) return;
        pairs_.insert(it, p);
        return;
    }

    if (b->id() < a->id()) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    Hit h;
    h.key = KeyOf(a->id(), b->id());
    h.a = a;
    h.b = b;
    h.aBody = BodyObjectOf(*a);
    h.bBody = BodyObjectOf(*b);
    const b2Manifold* m = contact->GetManifold();
    h.contactCount = m->pointCount;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // With no contact point, at the first one's body (a standing collider's ground body is the
    // origin, so at its object).
    b2Vec2 at = a->onGround() ? b2Vec2(a->gameObject().position().x, a->gameObject().position().z)
                              : fa->GetBody()->GetWorldCenter();
    if (m->pointCount > 0) {
        at.SetZero();
        for (int i = 0; i < m->pointCount; ++i) at += wm.points[i];
        at *= 1.0f / static_cast<float>(m->pointCount);
    }
    b2Vec2 rel = fb->GetBody()->GetLinearVelocityFromWorldPoint(at) - fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
    h.relativeSpeed = rel.Length();
    hits_.push_back(h);
}

void TriggerDispatch::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    if (!a || !b) return;
    // The pair is stored under one order; try both rather than re-deriving which was the trigger.
    for (std::uint64_t key : {KeyOf(a->id(), b->id()), KeyOf(b->id(), a->id())}) {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                   [](const Pair& q, std::uint64_t k) { return q.key < k; });
        if (it == pairs_.end() || it->key != key) continue;
        if (it->entered) leaves_.push_back(*it);
        pairs_.erase(it);
        return;
    }
}

TriggerDispatch::Pair* TriggerDispatch::Find(std::uint64_t key) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& q, std::uint64_t k) { return q.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

bool TriggerDispatch::Touching(const Collider& trigger, const Collider& other) const {
    std::uint64_t key = KeyOf(trigger.id(), other.id());
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& q, std::uint64_t k) { return q.key < k; });
    return it != pairs_.end() && it->key == key;
}

void TriggerDispatch::Dispatch() {
    leavesNow_.swap(leaves_);
    SortByKey(leavesNow_);
    for (std::size_t i = 0; i < leavesNow_.size(); ++i) {
        Pair l = leavesNow_[i];
        if (l.trigger && l.other) Deliver(Kind::Leave, *l.trigger, *l.other, l.otherBody);
    }
    leavesNow_.clear();

    keys_.clear();
    for (const Pair& p : pairs_)
        if (!p.entered) keys_.push_back(p.key);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        Pair* p = Find(keys_[i]);
        if (!p || p->entered) continue;
        p->entered = true;
        Pair copy = *p;  // a handler may reshape pairs_
        Deliver(Kind::Enter, *copy.trigger, *copy.other, copy.otherBody);
    }

    keys_.clear();
    for (const Pair& p : pairs_)
        if (p.entered) keys_.push_back(p.key);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        Pair* p = Find(keys_[i]);
        if (!p) continue;
        Pair copy = *p;
        Deliver(Kind::Stay, *copy.trigger, *copy.other, copy.otherBody);
    }

    hitsNow_.swap(hits_);
    SortByKey(hitsNow_);
    for (std::size_t i = 0; i < hitsNow_.size(); ++i) {
        Hit h = hitsNow_[i];
        if (h.a && h.b) DeliverHit(h);
    }
    hitsNow_.clear();
}

template <class Call>
void TriggerDispatch::SendTo(GameObject& object, std::uint8_t handler, Call&& call) {
    // By index: a handler may add components to the object.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->Handles(handler) && c->isActiveAndEnabled()) call(*c);
    }
}

void TriggerDispatch::Deliver(Kind kind, Collider& trigger, Collider& other, GameObject* otherBody) {
    const std::uint8_t handler = kind == Kind::Enter  ? handler_flags::kTriggerEnter
                                 : kind == Kind::Stay ? handler_flags::kTriggerStay
                                                      : handler_flags::kTriggerLeave;
    auto send = [kind, handler](GameObject& to, Collider& about) {
        SendTo(to, handler, [&](Component& c) {
            switch (kind) {
                case Kind::Enter: c.OnTriggerEnter(about); break;
                case Kind::Stay: c.OnTriggerStay(about); break;
                case Kind::Leave: c.OnTriggerLeave(about); break;
            }
        });
    };
    GameObject& triggerObject = trigger.gameObject();
    GameObject& otherObject = other.gameObject();
    // A receiver may destroy either side: the rest of the receivers are then not told.
    auto gone = [&] { return triggerObject.destroyed() || otherObject.destroyed(); };
    send(triggerObject, other);
    if (!gone() && &otherObject != &triggerObject) send(otherObject, trigger);
    if (!gone() && otherBody && otherBody != &otherObject && otherBody != &triggerObject) send(*otherBody, trigger);
}

void TriggerDispatch::DeliverHit(const Hit& h) {
    auto send = [](GameObject& to, Collider& about, const Hit& hit) {
        Collision info{&about, hit.contactCount, hit.relativeSpeed};
        SendTo(to, handler_flags::kCollisionEnter, [&](Component& c) { c.OnCollisionEnter(info); });
    };
    GameObject& aObject = h.a->gameObject();
    GameObject& bObject = h.b->gameObject();
    auto gone = [&] { return aObject.destroyed() || bObject.destroyed(); };
    send(aObject, *h.b, h);
    if (!gone() && h.aBody && h.aBody != &aObject) send(*h.aBody, *h.b, h);
    if (!gone()) send(bObject, *h.a, h);
    if (!gone() && h.bBody && h.bBody != &bObject && h.bBody != h.aBody) send(*h.bBody, *h.a, h);
}

void TriggerDispatch::Forget(const Collider& collider) {
    std::erase_if(pairs_, [&](const Pair& p) { return p.trigger == &collider || p.other == &collider; });
    // The buffers being dispatched are walked by index: blank entries, do not remove them.
    for (auto* list : {&leaves_, &leavesNow_})
        for (Pair& p : *list)
            if (p.trigger == &collider || p.other == &collider) p.trigger = p.other = nullptr;
    for (auto* list : {&hits_, &hitsNow_})
        for (Hit& h : *list)
            if (h.a == &collider || h.b == &collider) h.a = h.b = nullptr;
}

void TriggerDispatch::ForgetBodyObject(const GameObject& object) {
    for (Pair& p : pairs_)
        if (p.otherBody == &object) p.otherBody = nullptr;
    for (auto* list : {&leaves_, &leavesNow_})
        for (Pair& p : *list)
            if (p.otherBody == &object) p.otherBody = nullptr;
    for (auto* list : {&hits_, &hitsNow_})
        for (Hit& h : *list) {
            if (h.aBody == &object) h.aBody = nullptr;
            if (h.bBody == &object) h.bBody = nullptr;
        }
}

}  // namespace bus
