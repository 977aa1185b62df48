// What the 3D world moves on its own from the game's state: an articulated bus's rear section
// trailing its joint, the wash's water while it runs, and a street lamp's arm over the road.
#include <gtest/gtest.h>

#include <cmath>

#include "sdl/render/world3d/scene_instances.h"
#include "sdl/render/world3d/trailer_follow.h"
#include "sdl/render/world3d/wash_spray.h"

namespace bus::sdl {
namespace {

TEST(TrailerFollow, StraightStaysStraightAndACircleBendsItByTheTrailersAngle) {
    constexpr float kLength = 6;  // joint to rear axle
    TrailerFollow rear;
    // Straight on along +z: no bend, however long.
    for (int i = 0; i < 200; ++i) EXPECT_NEAR(rear.Follow({0, i * 0.1f}, {0, 1}, kLength), 0, 1e-5f);

    // Round a right-hand circle of 15 m (heading growing towards +x), the joint on it: the rear
    // settles at asin(L / R) to the left of the front, i.e. turned towards the bus's left.
    constexpr float kRadius = 15;
    const glm::vec2 centre{kRadius, 0};
    float turn = 0;
    for (int i = 0; i <= 4000; ++i) {
        const float heading = i * 0.002f;  // radians, about 1.3 turns in steps of 3 cm
        const glm::vec2 forward{std::sin(heading), std::cos(heading)};
        const glm::vec2 joint = centre - kRadius * glm::vec2{std::cos(heading), -std::sin(heading)};
        turn = rear.Follow(joint, forward, kLength);
    }
    EXPECT_NEAR(turn, -std::asin(kLength / kRadius), 0.02f);
    const glm::vec2 lastJoint = centre - kRadius * glm::vec2{std::cos(8.0f), -std::sin(8.0f)};
    EXPECT_NEAR(glm::length(lastJoint - rear.axle), kLength, 1e-3f);  // the axle keeps its distance
    // A jump (a reset to another place) puts the rear straight behind at once.
    EXPECT_EQ(rear.Follow({500, 500}, {1, 0}, kLength), 0);
    EXPECT_NEAR(rear.axle.x, 494, 1e-3f);
    // It never folds past the bellows' limit, even pushed sideways.
    EXPECT_GE(rear.Follow({500, 507}, {1, 0}, kLength), -TrailerFollow::kMaxRadians - 1e-5f);
    EXPECT_LE(std::fabs(rear.Follow({494, 506}, {1, 0}, kLength)), TrailerFollow::kMaxRadians + 1e-5f);
}

TEST(WashSpray, WaterOnlyWhileItRunsAndStillWhenTimeStands) {
    WashSpray spray;
    WashSprayAt(false, 3.0, 4, 12, spray);
    EXPECT_EQ(spray.drops, 0);
    EXPECT_EQ(spray.foam, 0);

    WashSprayAt(true, 3.0, 4, 12, spray);
    ASSERT_EQ(spray.drops, WashSpray::kDrops);
    EXPECT_GT(spray.foam, 0);
    for (int i = 0; i < spray.drops; ++i) {
        // From the posts just outside the bay in over the bus, between the ground and the gantry.
        EXPECT_LE(std::fabs(spray.drop[i].x), 2.3f + 1e-4f);
        EXPECT_GT(spray.drop[i].y, 0);
        EXPECT_LT(spray.drop[i].y, 3.1f);
        EXPECT_LE(std::fabs(spray.drop[i].z - spray.gantryZ), 1.6f);
    }
    for (int i = 0; i < spray.foam; ++i) EXPECT_LE(std::fabs(spray.foamAt[i].z), 6.0f);
    const glm::vec3 first = spray.drop[0];
    const float gantry = spray.gantryZ;
    // The same game time gives the same water (a paused game holds it); later it has moved on.
    WashSprayAt(true, 3.0, 4, 12, spray);
    EXPECT_EQ(spray.drop[0], first);
    WashSprayAt(true, 3.25, 4, 12, spray);
    EXPECT_NE(spray.drop[0], first);
    EXPECT_NE(spray.gantryZ, gantry);
}

TEST(StreetLamp, ArmReachesTowardsTheNearestRoadElseAlongItsHeading) {
    CityGeometry city;
    CityRoad northSouth;  // along z at x = 0
    northSouth.points = {{0, -100}, {0, 100}};
    CityRoad eastWest;    // along x at z = 60
    eastWest.points = {{-100, 60}, {100, 60}};
    city.roads = {northSouth, eastWest};
    struct Case {
        glm::vec3 at;
        float expect;  // radians
    };
    const float kFallback = 1.0f;
    const Case cases[] = {
        {{6, 0, 10}, -kPi / 2},   // east of the first road: the arm points west (-x)
        {{-6, 0, 10}, kPi / 2},   // west of it: east
        {{40, 0, 55}, 0},         // south of the second, far from the first: north (+z)
        {{300, 0, 300}, kFallback},  // no road near: its own heading
    };
    for (const Case& c : cases) EXPECT_NEAR(ArmTowardsRoad(&city, c.at, kFallback), c.expect, 1e-4f) << c.at.x;
    EXPECT_EQ(ArmTowardsRoad(nullptr, {6, 0, 10}, kFallback), kFallback);
}

}  // namespace
}  // namespace bus::sdl
