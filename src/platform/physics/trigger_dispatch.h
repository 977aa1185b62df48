// Turns Box2D's begin/end contact reports into trigger enter, stay and leave and collision events.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

namespace bus {

class Collider;
class Component;
class GameObject;
struct Collision;

class TriggerDispatch final : public b2ContactListener {
public:
    TriggerDispatch();

    // Box2D calls these inside Step, and from DestroyFixture / DestroyBody at any time.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Calls the handlers for everything recorded since the last call. Run after each world step.
    void Dispatch();

    // A destroyed collider, or the object of a destroyed body: events that name it are dropped.
    void Forget(const Collider& collider);
    void ForgetBodyObject(const GameObject& object);

    std::size_t touchingPairCount() const { return pairs_.size(); }
    bool Touching(const Collider& trigger, const Collider& other) const;

private:
    enum class Kind { Enter, Stay, Leave };
    struct Pair {
        std::uint64_t key = 0;  // trigger id << 32 | other id
        Collider* trigger = nullptr;
        Collider* other = nullptr;
        GameObject* otherBody = nullptr;  // the object of the other collider's body
        bool entered = false;             // its enter has been delivered
    };
    struct Hit {
        std::uint64_t key = 0;  // lower id << 32 | higher id
        Collider* a = nullptr;
        Collider* b = nullptr;
        GameObject* aBody = nullptr;
        GameObject* bBody = nullptr;
        int contactCount = 0;
        float relativeSpeed = 0;  // m/s
    };

    Pair* Find(std::uint64_t key);
    void Deliver(Kind kind, Collider& trigger, Collider& other, GameObject* otherBody);
    void DeliverHit(const Hit& hit);
    template <class Call>
    static void SendTo(GameObject& object, std::uint8_t handler, Call&& call);

    std::vector<Pair> pairs_;          // touching now, sorted by key
    std::vector<Pair> leaves_;         // ended since the last dispatch
    std::vector<Pair> leavesNow_;      // being dispatched
    std::vector<Hit> hits_;            // solid contacts begun since the last dispatch
    std::vector<Hit> hitsNow_;         // being dispatched
    std::vector<std::uint64_t> keys_;  // snapshot of pair keys for the enter and stay passes
};

}  // namespace bus
