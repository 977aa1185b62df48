// Ray casts in the ground plane: layer masks, closest hit, triggers only when asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "physics_scene.h"

namespace bus::test {
namespace {

struct RayCase {
    const char* name;
    std::uint32_t mask;
    float maxDistance;
    bool hitTriggers;
    Vec3 direction;
    const char* expected;  // object name, or "" for no hit
    float distance;
};
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }


class RaycastMask : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
protected:
    void SetUp() override {
        // Along +x from the origin: a trigger at 3, a wall on layer 3 at 5, walls on layer 5 at
        // 10 and 15 (created first, so a tree order by creation would find it first).
        Volume("Far", {15, 0, 0}, {1, 1, 4}, false)->SetLayer(5);
        Volume("Mid", {10, 0, 0}, {1, 1, 4}, false)->SetLayer(5);
        Volume("Near", {5, 0, 0}, {1, 1, 4}, false)->SetLayer(3);
        Volume("Zone", {3, 0, 0}, {1, 1, 4}, true)->SetLayer(3);
        engine.FlushCreated();
    }
};

TEST_P(RaycastMask, FindsTheClosestColliderOnAMaskedLayer) {
    const RayCase c = GetParam();
    RaycastHit hit;
    bool found = world.Raycast({0, 1.2f, 0}, c.direction, c.maxDistance, c.mask, hit, c.hitTriggers);
    if (*c.expected == '\0') {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->gameObject().name, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 0.02f);
    EXPECT_NEAR(hit.point.x, c.distance, 0.02f);
    EXPECT_NEAR(hit.point.z, 0, 1e-4f);
    EXPECT_FLOAT_EQ(hit.point.y, 1.2f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
}

// The ray against a list of colliders answers as the world's ray does when the list holds every
// collider, in whatever order: the same collider, distance, point and normal.
TEST_P(RaycastMask, AmongEveryColliderInAnyOrderAnswersAsTheWorld) {
    const RayCase c = GetParam();
    std::vector<Collider*> all;
    for (const char* name : {"Zone", "Near", "Far", "Mid"}) all.push_back(Get<Collider>(engine.Find(name)));
    RaycastHit expected;
    const bool found = world.Raycast({0, 1.2f, 0}, c.direction, c.maxDistance, c.mask, expected, c.hitTriggers);
    for (int turn = 0; turn < 2; ++turn) {
        RaycastHit hit;
        ASSERT_EQ(world.RaycastAmong(all, {0, 1.2f, 0}, c.direction, c.maxDistance, c.mask, hit, c.hitTriggers), found);
        if (found) {
            EXPECT_EQ(hit.collider, expected.collider);
            EXPECT_EQ(hit.distance, expected.distance);
            EXPECT_EQ(hit.point.x, expected.point.x);
            EXPECT_EQ(hit.normal.x, expected.normal.x);
        }
        std::reverse(all.begin(), all.end());
    }
}

constexpr std::uint32_t kL3 = 1u << 3, kL5 = 1u << 5;
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastMask,
    ::testing::Values(RayCase{"AllLayers", PhysicsWorld::kAllLayers, 100, false, {1, 0, 0}, "Near", 4.5f},
                      RayCase{"MaskedOutNearest", kL5, 100, false, {1, 0, 0}, "Mid", 9.5f},
                      RayCase{"OnlyLayer3", kL3, 100, false, {1, 0, 0}, "Near", 4.5f},
                      RayCase{"TooShort", kL5, 9, false, {1, 0, 0}, "", 0},
                      RayCase{"NoLayer", 1u << 8, 100, false, {1, 0, 0}, "", 0},
                      RayCase{"TriggersWhenAsked", kL3, 100, true, {1, 0, 0}, "Zone", 2.5f},
                      RayCase{"HeightAndLengthIgnored", kL5, 100, false, {4, -7, 0}, "Mid", 9.5f},
                      RayCase{"OtherWay", PhysicsWorld::kAllLayers, 100, true, {-1, 0, 0}, "", 0},
                      RayCase{"NoDirection", PhysicsWorld::kAllLayers, 100, true, {0, 3, 0}, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A mask with many colliders goes through Box2D's tree, one with few tests them one by one: over
// a crowd of turned boxes and moving bodies both walks give the same answer to every ray.
TEST_F(PhysicsTest, RaycastThroughTheTreeAndOneByOneAgree) {
    std::vector<Collider*> all;
    std::uint32_t seed = 7;
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 90; ++i) {
        GameObject* o = i % 3 == 0 ? Body("B" + std::to_string(i), {next(-40, 40), 0, next(-40, 40)})
                                   : Volume("V" + std::to_string(i), {next(-40, 40), 0, next(-40, 40)},
                                            {next(0.5f, 4), 1, next(0.5f, 6)}, i % 5 == 0);
        o->SetRotation(Quat::Heading(next(0, 360)));
        o->SetLayer(i % 2 ? 4 : 6);
        all.push_back(Get<Collider>(o));
    }
    engine.FlushCreated();
    Steps(3);  // the bodies settle where their overlaps push them
    const std::uint32_t mask = (1u << 4) | (1u << 6);
    int hits = 0;
    for (int r = 0; r < 300; ++r) {
        const Vec3 from{next(-50, 50), 0, next(-50, 50)};
        const Vec3 dir{next(-1, 1), 0, next(-1, 1)};
        const bool triggers = r % 4 == 0;
        RaycastHit tree, list;
        const bool a = world.Raycast(from, dir, 60, mask, tree, triggers);
        const bool b = world.RaycastAmong(all, from, dir, 60, mask, list, triggers);
        ASSERT_EQ(a, b) << "ray " << r;
        if (!a) continue;
        ++hits;
        EXPECT_EQ(tree.collider, list.collider) << "ray " << r;
        EXPECT_EQ(tree.distance, list.distance) << "ray " << r;
        EXPECT_EQ(tree.normal.x, list.normal.x) << "ray " << r;
    }
    EXPECT_GT(hits, 100) << "the crowd should stand in the way of most rays";
}

TEST_F(PhysicsTest, RaycastSeesABodyWhereGameCodeMovedIt) {
    GameObject* car = Body("Car", {0, 0, 20});
    engine.FlushCreated();
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast({-5, 0, 0}, {1, 0, 0}, 20, PhysicsWorld::kAllLayers, hit));
    car->SetPosition({3, 0, 0});
    Steps(1);
    ASSERT_TRUE(world.Raycast({-5, 0, 0}, {1, 0, 0}, 20, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.collider, Get<Collider>(car));
    EXPECT_NEAR(hit.distance, 7.5f, 0.02f);
}

}  // namespace
}  // namespace bus::test
