// The walkers' path follower: walking pace, waypoints in order, arrival reported once.
#include <gtest/gtest.h>

#include <vector>

#include "common/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/world/path_follower.h"

namespace bus::test {
namespace {

class StopsPathFollower : public EngineTest {
protected:
    GameObject* walker = nullptr;
    PathFollower* follower = nullptr;
    std::vector<double> arrivals;  // game time of each arrival

    // A walker at the origin with a path of 5 m along +x, then 8 m along +z: 13 m in all.
    void Build(bool enabled = true) {
        walker = engine.CreateObject("walker");
        follower = walker->AddComponent<PathFollower>();
        follower->waypoints = {{5, 0, 0}, {5, 0, 8}};
        follower->SetEnabled(enabled);
        follower->arrived.Add([this](PathFollower&) { arrivals.push_back(engine.time().gameTime); });
        Frames(1);
    }
};

TEST_F(StopsPathFollower, WalksThePathInOrderAtWalkingPaceAndReportsItsArrivalOnce) {
    Build();
    const double start = engine.time().gameTime;
    Advance(2.0);
    EXPECT_NEAR(walker->position().x, 1.3f * 2.0f, 0.05f);
    EXPECT_EQ(walker->position().z, 0.0f);
    EXPECT_NEAR(walker->heading(), 90, 1e-3) << "facing the way it walks";
    Advance(3.0);
    EXPECT_EQ(walker->position().x, 5.0f) << "turned the corner";
    EXPECT_GT(walker->position().z, 0.0f);
    EXPECT_NEAR(walker->heading(), 0, 1e-3);
    EXPECT_EQ(follower->nextWaypoint(), 1);

    Advance(10.0);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_NEAR(arrivals[0] - start, 13.0 / 1.3, 2.0 / 60.0);
    EXPECT_EQ(walker->position(), (Vec3{5, 0, 8}));
    EXPECT_TRUE(follower->hasArrived());
    EXPECT_FALSE(follower->walking());
}

TEST_F(StopsPathFollower, StandsStillWhileTimeStandsStillAndWhileDisabled) {
    Build();
    Advance(1.0);
    const Vec3 at = walker->position();
    engine.time().timeScale = 0;
    Frames(120);
    EXPECT_EQ(walker->position(), at);
    engine.time().timeScale = 1;
    follower->SetEnabled(false);
    Advance(2.0);
    EXPECT_EQ(walker->position(), at);
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(StopsPathFollower, EnablingStartsOverFromWhereItStandsAndAnEmptyPathArrivesAtOnce) {
    Build(false);
    Advance(1.0);
    EXPECT_EQ(walker->position(), Vec3{}) << "waits to be enabled";

    follower->SetEnabled(true);
    Advance(20.0);
    follower->SetEnabled(false);
    walker->SetPosition({5, 0, 4});
    follower->SetEnabled(true);
    EXPECT_EQ(follower->nextWaypoint(), 0);
    Advance(5.0);
    EXPECT_EQ(arrivals.size(), 1u) << "the second walk is under way";
    Advance(10.0);
    EXPECT_EQ(arrivals.size(), 2u);

    follower->waypoints.clear();
    follower->SetEnabled(false);
    follower->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(arrivals.size(), 3u);
}

TEST_F(StopsPathFollower, WaypointObjectsAreReadWhenTheWalkerHeadsForThem) {
    Build(false);
    GameObject* a = engine.CreateObject("a");
    GameObject* b = engine.CreateObject("b");
    a->SetPosition({0, 0, 1.3f});
    b->SetPosition({0, 0, 2.6f});
    follower->waypointObjects = {a, b};  // they take the place of the positions
    follower->SetEnabled(true);
    Advance(0.5);
    b->SetPosition({1.3f, 0, 1.3f});  // moved while the walker is on its first leg
    Advance(2.2);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(walker->position(), (Vec3{1.3f, 0, 1.3f}));
}

// The facing is worked out again only when the way turns, but a walker pushed aside or turned by
// something else while it walks still faces its waypoint at the next frame.
TEST_F(StopsPathFollower, AWalkerMovedOrTurnedOnTheWayFacesItsWaypointAgain) {
    Build();
    Advance(1.0);
    EXPECT_NEAR(walker->heading(), 90, 1e-3);
    walker->SetPosition({2, 0, -3});  // the waypoint (5, 0, 0) is now ahead and to the left
    Frames(1);
    EXPECT_NEAR(walker->heading(), 45, 0.5);
    walker->SetEulerAngles({0, 200, 0});
    Frames(1);
    EXPECT_NEAR(walker->heading(), 45, 0.5);
}

}  // namespace
}  // namespace bus::test
