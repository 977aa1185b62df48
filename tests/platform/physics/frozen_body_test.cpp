// Frozen bodies: held at rest while staying dynamic, so the volumes they stand in keep counting.
#include <gtest/gtest.h>

#include "physics_scene.h"

namespace bus::test {
namespace {

// Pushes its body every physics step, as a drive force would.
class Pusher : public Component {
public:
    Vec3 force{2000, 0, 0};
    float torque = 500;
    void OnPhysicsStep() override {
        auto* rb = gameObject().GetComponent<Rigidbody>();
        rb->AddForce(force);
        rb->AddTorque(torque);
        rb->AddImpulse(force * 0.01f);
        rb->SetVelocity({3, 0, 0});
    }
};

using FrozenBodyTest = PhysicsTest;

TEST_F(FrozenBodyTest, DoesNotMoveUnderForceAndMovesWhenFreed) {
    GameObject* bus = Body("Bus", {1, 0.5f, 2});
    bus->AddComponent<Pusher>();
    auto* rb = Get<Rigidbody>(bus);
    rb->SetFrozen(true);
    Steps(50);
    EXPECT_EQ(bus->position(), (Vec3{1, 0.5f, 2}));
    EXPECT_FLOAT_EQ(bus->heading(), 0.0f);
    EXPECT_EQ(rb->velocity(), Vec3{});
    EXPECT_EQ(rb->angularVelocity(), 0.0f);

    rb->SetFrozen(false);
    Steps(10);
    EXPECT_GT(bus->position().x, 1.5f);
    EXPECT_NE(bus->heading(), 0.0f);
}

TEST_F(FrozenBodyTest, StaysInTheVolumeItIsFrozenInWithNoLeave) {
    GameObject* stop = Volume("Stop", {0, 0, 0}, {6, 1, 6});
    auto* probe = stop->AddComponent<TriggerProbe>();
    GameObject* bus = Body("Bus", {0, 0, 0}, {{0, 0, -1}, {0, 0, 0}, {0, 0, 1}});
    bus->AddComponent<Pusher>();
    Get<Rigidbody>(bus)->SetFrozen(true);
    // A car runs into the frozen bus: the bus is put back after every step.
    GameObject* car = Body("Car", {-6, 0, 0});
    Steps(1);
    Get<Rigidbody>(car)->SetVelocity({8, 0, 0});
    Steps(150);

    EXPECT_EQ(probe->enters, 3 + 1);  // the bus's three colliders, and the car
    EXPECT_EQ(probe->leaves, 0);
    EXPECT_EQ(bus->position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(Get<Rigidbody>(bus)->body()->GetPosition(), b2Vec2(0, 0));
    EXPECT_EQ(Get<Rigidbody>(bus)->body()->GetAngle(), 0.0f);
    EXPECT_TRUE(world.Touching(*Get<Collider>(stop), *Get<Collider>(car)));  // pressed against the bus
    int stays = probe->stays;
    Steps(1);
    EXPECT_EQ(probe->stays - stays, 3 + 1);

    Get<Rigidbody>(bus)->SetFrozen(false);
    Get<Collider>(car)->gameObject().SetActive(false);
    Steps(150);
    EXPECT_GE(probe->leaves, 3 + 1);  // the freed bus spins as it goes, so parts may re-enter
    EXPECT_EQ(probe->leaves, probe->enters);
    EXPECT_EQ(world.touchingPairCount(), 0u);
}

TEST_F(FrozenBodyTest, SnappedAndFrozenFromAStayHandlerHoldsTheNewPose) {
    // What a stop does when its ring is full: move the bus onto the stop and freeze it.
    GameObject* stop = Volume("Stop", {20, 0, 5}, {10, 1, 10});
    stop->SetEulerAngles({0, 90, 0});
    auto* probe = stop->AddComponent<TriggerProbe>();
    GameObject* bus = Body("Bus", {17, 0, 3});
    bus->SetEulerAngles({0, 10, 4});  // rolled by the vehicle layer
    probe->onStay = [&](Collider& other) {
        if (probe->stays != 10) return;
        GameObject& o = other.attachedRigidbody()->gameObject();
        o.SetPosition(stop->position());
        Vec3 e = o.eulerAngles();
        o.SetEulerAngles({e.x, stop->heading(), e.z});
        other.attachedRigidbody()->SetFrozen(true);
    };
    Steps(2);
    Get<Rigidbody>(bus)->SetVelocity({1, 0, 1});
    Steps(60);

    EXPECT_NEAR(bus->position().x, 20, 1e-4);
    EXPECT_NEAR(bus->position().z, 5, 1e-4);
    EXPECT_NEAR(bus->heading(), 90, 1e-3);
    EXPECT_NEAR(bus->eulerAngles().z, 4, 1e-3);
    EXPECT_EQ(probe->stays, 62);
    EXPECT_EQ(probe->leaves, 0);
    b2Vec2 p = Get<Rigidbody>(bus)->body()->GetPosition();
    EXPECT_NEAR(p.x, 20, 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
}

}  // namespace
}  // namespace bus::test
