// Same inputs, same simulation: replays rely on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "physics_scene.h"

namespace bus::test {
namespace {

struct Outcome {
    std::vector<std::string> journal;
    std::vector<float> poses;
};

// A bus and a few cars crossing volumes and each other, from a fresh engine.
Outcome Simulate() {
    Outcome run;
    Engine engine;
    PhysicsWorld world(engine);
    for (int i = 0; i < 6; ++i) {
        GameObject* v = engine.CreateObject("Zone" + std::to_string(i));
        v->SetPosition({static_cast<float>(i * 4 - 10), 0, static_cast<float>(i % 2)});
        auto* c = v->AddComponent<Collider>();
        c->size = {3, 1, 3};
        c->isTrigger = true;
        v->AddComponent<TriggerProbe>()->journal = &run.journal;
    }
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 5; ++i) {
        GameObject* car = engine.CreateObject("Car" + std::to_string(i));
        car->SetPosition({static_cast<float>(-14 + i), 0, static_cast<float>(i * 3 - 6)});
        car->SetEulerAngles({0, static_cast<float>(i * 40), 0});
        bodies.push_back(car->AddComponent<Rigidbody>());
        car->AddComponent<Collider>()->size = {2, 1, 4};
        car->AddComponent<TriggerProbe>()->journal = &run.journal;
    }
    engine.Frame(Time::fixedDeltaTime);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->SetVelocity({8, 0, 2.0f - static_cast<float>(i)});
        bodies[i]->SetAngularVelocity(static_cast<float>(i) * 10 - 20);
    }
    for (int f = 0; f < 300; ++f) engine.Frame(Time::fixedDeltaTime);
    for (Rigidbody* rb : bodies) {
        Vec3 p = rb->gameObject().position();
        run.poses.insert(run.poses.end(), {p.x, p.z, rb->gameObject().heading()});
    }
    return run;
}

TEST(PhysicsDeterminism, TwoRunsGiveTheSameEventsAndPoses) {
    Outcome first = Simulate();
    // Something else on the heap in between, so addresses differ from the first run.
    auto padding = std::make_unique<std::vector<int>>(12345);
    Outcome second = Simulate();
    ASSERT_GT(first.journal.size(), 100u);
    EXPECT_EQ(first.journal, second.journal);
    EXPECT_EQ(first.poses, second.poses);
}

}  // namespace
}  // namespace bus::test
