// Pose sync between objects and bodies: the heading mapping, roll kept, game moves teleport.
#include <gtest/gtest.h>

#include "physics_scene.h"

namespace bus::test {
namespace {

using PhysicsPose = PhysicsTest;

TEST_F(PhysicsPose, HeadingAndVelocityMapToTheGroundPlane) {
    GameObject* bus = Body("Bus", {0, 1.5f, 0});
    auto* rb = Get<Rigidbody>(bus);
    Steps(1);
    rb->Teleport({0, 1.5f, 0}, 90);  // facing +x
    EXPECT_NEAR(rb->body()->GetAngle(), -kPi / 2, 1e-6f);
    rb->SetVelocity(bus->forward() * 5);
    Steps(50);
    EXPECT_NEAR(bus->position().x, 5, 1e-3f);
    EXPECT_NEAR(bus->position().z, 0, 1e-3f);
    EXPECT_FLOAT_EQ(bus->position().y, 1.5f);  // height is not the physics' business

    rb->SetVelocity({});
    rb->SetAngularVelocity(45);  // heading grows: turning right, seen from above
    Steps(50);
    EXPECT_NEAR(bus->heading(), 135, 0.05f);
    EXPECT_NEAR(rb->angularVelocity(), 45, 1e-3f);

    rb->SetAngularVelocity(0);
    rb->AddTorque(100);  // positive torque turns the heading up too
    Steps(1);
    EXPECT_GT(rb->angularVelocity(), 0);
    EXPECT_GT(bus->heading(), 135);
}

TEST_F(PhysicsPose, WritingTheHeadingKeepsRollAndPitch) {
    GameObject* bus = Body("Bus", {0, 0, 0});
    bus->SetEulerAngles({3, 20, 12});
    Steps(1);
    Get<Rigidbody>(bus)->SetAngularVelocity(-30);
    Steps(25);
    Vec3 e = bus->eulerAngles();
    EXPECT_NEAR(e.x, 3, 1e-3f);
    EXPECT_NEAR(e.y, 5, 0.05f);
    EXPECT_NEAR(e.z, 12, 1e-3f);
}

TEST_F(PhysicsPose, RollChangesAloneDoNotMoveTheBody) {
    // The vehicle layer rolls the bus each step; that must not teleport (and so drift) it.
    GameObject* bus = Body("Bus", {2, 0, 3});
    bus->SetEulerAngles({0, 33, 0});
    Steps(1);
    b2Vec2 before = Get<Rigidbody>(bus)->body()->GetPosition();
    float angle = Get<Rigidbody>(bus)->body()->GetAngle();
    for (int i = 0; i < 20; ++i) {
        Vec3 e = bus->eulerAngles();
        bus->SetEulerAngles({e.x, e.y, static_cast<float>(i % 5)});
        Steps(1);
    }
    EXPECT_EQ(Get<Rigidbody>(bus)->body()->GetPosition(), before);
    EXPECT_EQ(Get<Rigidbody>(bus)->body()->GetAngle(), angle);
}

TEST_F(PhysicsPose, MovedStaticVolumeFindsTheBodyItLandsOn) {
    GameObject* zone = Volume("Zone", {50, 0, 0}, {4, 1, 4});
    auto* probe = zone->AddComponent<TriggerProbe>();
    GameObject* level = engine.CreateObject("Level");
    GameObject* bus = Body("Bus", {0, 0, 0});
    zone->SetParent(level);
    Steps(5);
    ASSERT_EQ(probe->enters, 0);
    level->SetPosition({-50, 0, 0});  // a parent's move moves the volume too
    Steps(2);
    EXPECT_EQ(probe->enters, 1);
    EXPECT_EQ(probe->lastOther, Get<Collider>(bus));
}

TEST_F(PhysicsPose, ColliderEnabledBeforeItsRigidbodyJoinsTheBody) {
    GameObject* bus = engine.CreateObject("Bus");
    auto* collider = bus->AddComponent<Collider>();  // first in the list: enabled first
    auto* rb = bus->AddComponent<Rigidbody>();
    GameObject* zone = Volume("Zone", {10, 0, 0}, {2, 1, 2});
    auto* probe = zone->AddComponent<TriggerProbe>();
    Steps(1);
    EXPECT_EQ(collider->attachedRigidbody(), rb);
    EXPECT_EQ(collider->fixture()->GetBody(), rb->body());
    EXPECT_NEAR(rb->bodyMass(), 1.0f, 1e-5f);  // 1 x 1 m at 1 kg per m^2
    rb->SetVelocity({10, 0, 0});
    Steps(100);
    EXPECT_EQ(probe->enters, 1);
    EXPECT_EQ(probe->leaves, 1);
}

TEST_F(PhysicsPose, DisablingTheRigidbodyLeavesItsCollidersStaticInPlace) {
    GameObject* bus = Body("Bus", {0, 0, 0});
    GameObject* zone = Volume("Zone", {0, 0, 0}, {4, 1, 4});
    auto* probe = zone->AddComponent<TriggerProbe>();
    Steps(2);
    ASSERT_EQ(probe->enters, 1);
    Get<Rigidbody>(bus)->SetEnabled(false);
    EXPECT_EQ(Get<Collider>(bus)->attachedRigidbody(), nullptr);
    Steps(2);
    // The pair ended with the body; a static collider no longer touches a static volume.
    EXPECT_EQ(probe->leaves, 1);
    EXPECT_EQ(probe->enters, 1);
    Get<Rigidbody>(bus)->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(probe->enters, 2);
}

TEST_F(PhysicsPose, ExplicitMassAndCentreOfMass) {
    GameObject* bus = Body("Bus", {0, 0, 0}, {{0, 0, -2}, {0, 0, 0}, {0, 0, 2}});
    auto* rb = Get<Rigidbody>(bus);
    Steps(1);
    EXPECT_NEAR(rb->bodyMass(), 3.0f, 1e-4f);
    float densityInertia = rb->inertia();
    rb->mass = 12000;
    rb->centerOfMassOffset = {0, 0, 0.5f};
    Steps(1);
    EXPECT_NEAR(rb->bodyMass(), 12000, 0.5f);
    EXPECT_NEAR(rb->inertia(), densityInertia * 4000, 2.0f);
    EXPECT_NEAR(rb->worldCenterOfMass().z, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace bus::test

namespace bus::test {
namespace {

TEST(PhysicsWorldLifecycle, TakesInObjectsBuiltBeforeItAndLetsGoOfThemWhenGone) {
    Engine engine;
    GameObject* stop = engine.CreateObject("Stop");
    auto* volume = stop->AddComponent<Collider>();
    volume->isTrigger = true;
    volume->size = {6, 1, 6};
    auto* probe = stop->AddComponent<TriggerProbe>();
    GameObject* bus = engine.CreateObject("Bus");
    auto* shape = bus->AddComponent<Collider>();
    auto* rb = bus->AddComponent<Rigidbody>();
    engine.Frame(Time::fixedDeltaTime);  // enabled with no world: nothing to tell
    {
        PhysicsWorld world(engine);
        EXPECT_EQ(PhysicsWorld::Of(engine), &world);
        EXPECT_EQ(shape->attachedRigidbody(), rb);
        engine.Frame(Time::fixedDeltaTime);
        EXPECT_EQ(probe->enters, 1);
        EXPECT_EQ(probe->stays, 1);
    }
    EXPECT_EQ(engine.physics, nullptr);
    EXPECT_EQ(shape->fixture(), nullptr);
    EXPECT_EQ(rb->body(), nullptr);
    engine.Frame(Time::fixedDeltaTime);
    EXPECT_EQ(probe->stays, 1);
    bus->SetActive(false);  // components without a world must not reach for it
    engine.Destroy(stop);
    engine.Frame(Time::fixedDeltaTime);
}

}  // namespace
}  // namespace bus::test
