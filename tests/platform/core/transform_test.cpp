// World poses are cached: every way of changing a pose up the chain must drop the cache below it.
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "platform/core/game_object.h"

namespace bus::test {
namespace {

using Transform = EngineTest;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Transform, AGrandchildFollowsEveryChangeAboveIt) {
    GameObject* root = engine.CreateObject("Root");
    GameObject* mid = engine.CreateObject("Mid", root);
    GameObject* leaf = engine.CreateObject("Leaf", mid);
    mid->SetLocalPosition({0, 0, 2});
    leaf->SetLocalPosition({1, 0, 0});
    ExpectNear(leaf->position(), {1, 0, 2});  // read: now cached down the chain

    root->SetPosition({10, 0, 0});
    ExpectNear(leaf->position(), {11, 0, 2});
    root->SetLocalRotation(Quat::Heading(90));  // +z turns to +x, +x to -z
    ExpectNear(leaf->position(), {12, 0, -1});
    EXPECT_NEAR(leaf->heading(), 90, 1e-3f);
    mid->SetLocalPosition({0, 0, 0});
    ExpectNear(leaf->position(), {10, 0, -1});

    GameObject* other = engine.CreateObject("Other");
    other->SetPosition({0, 5, 0});
    mid->SetParent(other);  // keeps the local pose
    ExpectNear(leaf->position(), {1, 5, 0});
    EXPECT_NEAR(leaf->heading(), 0, 1e-3f);
    leaf->SetPosition({3, 3, 3});  // a world place under a moved parent
    ExpectNear(leaf->localPosition(), {3, -2, 3});
    mid->SetParent(nullptr);
    ExpectNear(leaf->position(), {3, -2, 3});
}

// Cars are turned to their lane's direction without trigonometry: every way round, straight
// back included, faces the direction given, level and upright.
TEST(QuatFacing, TurnsForwardOntoTheFlatDirectionEveryWayRound) {
    const Vec3 ways[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {3, 0, 4}, {-0.001f, 0, -1}, {2, 5, -2}};
    for (Vec3 d : ways) {
        const Vec3 flat = Vec3{d.x, 0, d.z}.Normalized();
        const Quat q = Quat::Facing(d);
        const Vec3 f = q * Vec3{0, 0, 1};
        const Vec3 up = q * Vec3{0, 1, 0};
        EXPECT_NEAR(f.x, flat.x, 1e-4f) << d.x << "," << d.z;
        EXPECT_NEAR(f.z, flat.z, 1e-4f) << d.x << "," << d.z;
        EXPECT_NEAR(up.y, 1, 1e-4f) << d.x << "," << d.z;
    }
}

}  // namespace
}  // namespace bus::test
