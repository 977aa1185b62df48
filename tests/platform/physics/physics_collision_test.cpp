// Collision enter between solid colliders: contact count and the speed of the impact.
#include <gtest/gtest.h>

#include "physics_scene.h"

namespace bus::test {
namespace {

// One impact: A drives at 6 m/s towards B, which either comes the other way at 4 m/s or is a
// static wall.
struct HitCase {
    const char* name;
    ColliderShape first;
    ColliderShape second;
    bool secondStatic;
    // Two flat box faces meet along an edge and give two points; a circle touches a face at one.
    int contactCount;
    // Closing speed at the impact: 6 + 4 = 10 against a moving body, 6 against the wall.
    float relativeSpeed;  // m/s
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }


class PhysicsCollision : public PhysicsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PhysicsCollision, ReportsContactsAndImpactSpeedToBothSides) {
    const HitCase c = GetParam();
    GameObject* a = Body("A", {-3, 0, 0});
    Get<Collider>(a)->shape = c.first;
    auto* aProbe = a->AddComponent<TriggerProbe>();
    // The last argument makes the volume solid, and without a Rigidbody it stays static.
    GameObject* b = c.secondStatic ? Volume("B", {3, 0, 0}, {1, 1, 1}, false) : Body("B", {3, 0, 0});
    Get<Collider>(b)->shape = c.second;
    auto* bProbe = b->AddComponent<TriggerProbe>();
    Steps(1);
    Get<Rigidbody>(a)->SetVelocity({6, 0, 0});
    if (!c.secondStatic) Get<Rigidbody>(b)->SetVelocity({-4, 0, 0});
    // For boxes the gap is 5 m: 0.5 s at 10 m/s, about 0.83 s at 6 m/s. 60 steps of 0.02 s cover
    // both.
    Steps(60);

    ASSERT_EQ(aProbe->hits, 1);
    ASSERT_EQ(bProbe->hits, 1);
    EXPECT_EQ(aProbe->lastHit.other, Get<Collider>(b));
    EXPECT_EQ(bProbe->lastHit.other, Get<Collider>(a));
    EXPECT_EQ(aProbe->lastHit.contactCount, c.contactCount);
    EXPECT_NEAR(aProbe->lastHit.relativeSpeed, c.relativeSpeed, 1e-3f);
    EXPECT_FLOAT_EQ(bProbe->lastHit.relativeSpeed, aProbe->lastHit.relativeSpeed);
    EXPECT_EQ(aProbe->enters, 0);  // solid contacts are not trigger events
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsCollision,
    ::testing::Values(HitCase{"BoxFaceOnBox", ColliderShape::Box, ColliderShape::Box, false, 2, 10},
                      HitCase{"CircleOnBox", ColliderShape::Circle, ColliderShape::Box, false, 1, 10},
                      HitCase{"BoxOnStaticWall", ColliderShape::Box, ColliderShape::Box, true, 2, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// The Rigidbody sits on the parent and the collider on the child. One impact must be told once to
// each of the two objects.
TEST_F(PhysicsTest, CollisionOfAChildColliderReachesTheBodysObject) {
    GameObject* bus = engine.CreateObject("Bus");
    bus->SetPosition({-3, 0, 0});
    bus->AddComponent<Rigidbody>();
    auto* busProbe = bus->AddComponent<TriggerProbe>();
    GameObject* bumper = engine.CreateObject("Bumper", bus);
    bumper->AddComponent<Collider>();
    auto* bumperProbe = bumper->AddComponent<TriggerProbe>();
    GameObject* wall = Volume("Wall", {3, 0, 0}, {1, 1, 4}, false);
    Steps(1);
    Get<Rigidbody>(bus)->SetVelocity({5, 0, 0});
    Steps(60);
    EXPECT_EQ(busProbe->hits, 1);
    EXPECT_EQ(bumperProbe->hits, 1);
    EXPECT_EQ(busProbe->lastHit.other, Get<Collider>(wall));
}

}  // namespace
}  // namespace bus::test
