#include <gtest/gtest.h>

#include <cmath>

#include "app/autopilot/route_pilot.h"
#include "platform/vehicle/bus_scene.h"

namespace bus::test {
namespace {

// The pilot drives the real 12 m bus model around a bend and stops on a kerb-side point.
class RoutePilotTest : public BusTest {
protected:
    RoutePilot pilot;
    float maxOffPath = 0;

    // Runs the pilot until it reports being at its stop, or gives up after maxSeconds.
    double Drive(double maxSeconds, float limitKmh = 50) {
        return StepUntil(
            [&] {
                PilotState s{bus->position(), bus->heading(), vc->speedKmh, limitKmh};
                PilotCommand c = pilot.Step(s);
                vc->throttleInput = c.throttle;
                vc->brakeInput = c.brake;
                vc->steerInput = c.steer;
                return pilot.atStop() && vc->speedKmh < 0.5f;
            },
            maxSeconds);
    }
};

TEST_F(RoutePilotTest, FollowsABendAndStopsAtAKerbSideStop) {
    // North 200 m, a 25 m-radius right-hand bend, then east 200 m.
    std::vector<Vec3> path;
    for (float z = 0; z <= 200; z += 10) path.push_back({0, 0, z});
    for (int i = 1; i <= 9; ++i) {
        float a = i * (kPi / 2) / 10;
        path.push_back({25 - 25 * std::cos(a), 0, 200 + 25 * std::sin(a)});
    }
    for (float x = 25; x <= 225; x += 10) path.push_back({x, 0, 225});
    pilot.SetPath(path);
    Vec3 stop{150, 0, 222};  // 3 m to the right of the centreline, as stops sit at the kerb
    pilot.SetStop(stop);

    double t = Drive(120);
    ASSERT_LT(t, 120) << "never came to rest at the stop; progress " << pilot.progress();
    Vec3 p = bus->position();
    EXPECT_LT(std::hypot(p.x - stop.x, p.z - stop.z), 3.0f) << "at " << p.x << "," << p.z;
    EXPECT_NEAR(bus->heading(), 90.0f, 12.0f) << "standing along the road";
    EXPECT_LT(vc->roll, 10.0f) << "no lean worth the name on the way";
}

TEST_F(RoutePilotTest, KeepsUnderTheLimit) {
    std::vector<Vec3> path;
    for (float z = 0; z <= 1500; z += 20) path.push_back({0, 0, z});
    pilot.SetPath(path);
    float fastest = 0;
    StepUntil(
        [&] {
            PilotCommand c = pilot.Step({bus->position(), bus->heading(), vc->speedKmh, 40});
            vc->throttleInput = c.throttle;
            vc->brakeInput = c.brake;
            vc->steerInput = c.steer;
            fastest = std::max(fastest, vc->speedKmh);
            return false;
        },
        60);
    EXPECT_LE(fastest, 40.0f);
    EXPECT_GT(fastest, 30.0f) << "but does not crawl";
}

// A corner made of one route point at the end of a long straight: the pilot has to see it from
// afar and be slow on reaching it, however few points describe the road.
TEST_F(RoutePilotTest, SlowsForASharpCornerAtTheEndOfALongStraight) {
    pilot.SetPath({{0, 0, 0}, {0, 0, 300}, {300, 0, 300}});
    float fastest = 0;
    float atCorner = -1;
    StepUntil(
        [&] {
            PilotCommand c = pilot.Step({bus->position(), bus->heading(), vc->speedKmh, 50});
            vc->throttleInput = c.throttle;
            vc->brakeInput = c.brake;
            vc->steerInput = c.steer;
            fastest = std::max(fastest, vc->speedKmh);
            if (atCorner < 0 && pilot.progress() >= 295) atCorner = vc->speedKmh;
            return atCorner >= 0;
        },
        90);
    ASSERT_GE(atCorner, 0) << "never reached the corner; progress " << pilot.progress();
    EXPECT_GT(fastest, 35.0f) << "the straight is driven at speed";
    EXPECT_LT(atCorner, 20.0f) << "but the corner is taken slowly";
}

}  // namespace
}  // namespace bus::test
