// The physics of one engine: a top-down Box2D world with the colliders and bodies of its objects.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/engine.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/trigger_dispatch.h"

namespace bus {

class Collider;
class Rigidbody;

// Create it after its engine and destroy it before (a member declared after the Engine does
// that). It registers itself as engine.physics, so the frame loop steps it, and takes in the
// colliders and bodies of objects that are already active.
class PhysicsWorld final : public PhysicsBackend {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr float kMaxRayLength = 100000.0f;  // metres; longer rays are cut to this

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of this engine, or null when it has none.
    static PhysicsWorld* Of(Engine& engine);

    // One fixed step (seconds, usually Time::fixedDeltaTime): game moves are applied to the
    // bodies, the world steps, moving bodies write their pose back, then the events are dispatched.
    void Step(double seconds) override;

    // Which layers' colliders touch each other; all pairs do until told otherwise. Ray casts use
    // their own layer mask instead. Layers outside 0..31 are clamped.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return layers_.Collide(a, b); }

    // The closest collider along a ray in the ground plane (direction's y is ignored) within
    // maxDistance metres whose layer is in layerMask. Triggers are skipped unless hitTriggers; a
    // collider the ray starts inside is not hit (Box2D's rule).
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                 bool hitTriggers = false) const;
    // The same ray, tested only against the colliders in `among`: what Raycast answers when
    // nothing else on layerMask lies along the ray, without the walk through the whole broad phase
    // (a city's many standing fixtures). Colliders without a fixture are passed over.
    bool RaycastAmong(const std::vector<Collider*>& among, Vec3 origin, Vec3 direction, float maxDistance,
                      std::uint32_t layerMask, RaycastHit& hit, bool hitTriggers = false) const;

    // The trigger pairs touching now (for tests and diagnostics).
    std::size_t touchingPairCount() const { return events_.touchingPairCount(); }
    bool Touching(const Collider& trigger, const Collider& other) const { return events_.Touching(trigger, other); }

    b2World& world() { return world_; }
    Engine& engine() { return engine_; }

private:
    friend class Collider;
    friend class Rigidbody;

    // Colliders and bodies come and go with their components' enabled state.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void ForgetCollider(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void ForgetBody(Rigidbody& rb);
    void Bind(Collider& c);
    void Unbind(Collider& c);
    Rigidbody* NearestBody(const Collider& c) const;
    void ApplyMass(Rigidbody& rb);
    void ApplyBodySettings(Rigidbody& rb);

    b2Body* GroundWithRoom();
    static void ShapeInto(const Collider& c, b2Shape& shape);
    void ObjectChanged(GameObject& o);
    void ListByLayer(Collider& c);
    void UnlistByLayer(Collider& c);
    void SyncBeforeStep();
    void SyncAfterStep();

    Engine& engine_;
    // Before world_: the world may call them until it is gone.
    TriggerDispatch events_;
    LayerMatrix layers_;
    b2World world_;
    std::vector<Collider*> colliders_;  // with a fixture, in the order they were enabled
    std::vector<Rigidbody*> bodies_;    // with a body, in the order they were enabled
    std::vector<Collider*> scratch_;
    // The shared static bodies of standing colliders, each with at most kGroundFixtures fixtures
    // (a reshape resyncs its whole body with Box2D), and those with a reshape since the last step.
    static constexpr int kGroundFixtures = 32;
    std::vector<b2Body*> grounds_;
    std::vector<int> groundFill_;  // fixtures on each ground body
    std::vector<b2Body*> groundsToSync_;
    std::uint32_t nextColliderId_ = 1;
    // Colliders with a fixture by the layer they filter on (in no order), so a ray on a layer of
    // few colliders tests them alone; kFewForRay is where the tree becomes the quicker.
    static constexpr std::size_t kFewForRay = 64;
    std::vector<Collider*> byLayer_[32];
};

}  // namespace bus
