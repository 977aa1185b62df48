// A tiny physics scene for tests: an engine with a world, one step per frame, and helpers to place
// trigger volumes and bodies; TriggerProbe records what its object is told.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace bus::test {

class TriggerProbe : public Component {
public:
    int enters = 0, stays = 0, leaves = 0, hits = 0;
    Collider* lastOther = nullptr;
    Collision lastHit;
    std::vector<std::string>* journal = nullptr;  // "<object> enter <other object>", in call order
    std::function<void(Collider&)> onStay;

    void OnTriggerEnter(Collider& other) override { ++enters; Note("enter", other); }
    void OnTriggerStay(Collider& other) override {
        ++stays;
        Note("stay", other);
        if (onStay) onStay(other);
    }
    void OnTriggerLeave(Collider& other) override { ++leaves; Note("leave", other); }
    void OnCollisionEnter(const Collision& c) override {
        ++hits;
        lastHit = c;
        if (c.other) Note("hit", *c.other);
    }

private:
    void Note(const char* what, Collider& other) {
        lastOther = &other;
        if (journal) journal->push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsWorld world{engine};

    // Runs n frames of exactly one physics step each.
    void Steps(int n) { Frames(n, Time::fixedDeltaTime); }

    GameObject* Volume(const std::string& name, Vec3 at, Vec3 size, bool trigger = true) {
        GameObject* o = engine.CreateObject(name);
        o->SetPosition(at);
        auto* c = o->AddComponent<Collider>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }
    // A dynamic body with one collider per entry of `parts` (offsets), each a 1 x 1 m box.
    GameObject* Body(const std::string& name, Vec3 at, std::vector<Vec3> parts = {{0, 0, 0}}) {
        GameObject* o = engine.CreateObject(name);
        o->SetPosition(at);
        o->AddComponent<Rigidbody>();
        for (Vec3 p : parts) o->AddComponent<Collider>()->offset = p;
        return o;
    }
    template <class T>
    static T* Get(GameObject* o) { return o->GetComponent<T>(); }
};

}  // namespace bus::test
