// The traffic system on a small crossing: lanes, signals, gaps, lane changes, seeds.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/traffic/traffic_fixture.h"

namespace bus::test {
namespace {

// The graph built from Roads(false) is walked lane by lane to check how many lanes follow each
// one, which side of the road it lies on and how long it is. The side check measures from the
// origin, so it only works for roads whose centreline passes through (0, 0, 0).
TEST(LaneGraph, CrossingHasLanesOnTheRightTurnsAtTheJunctionAndTurnsBackAtDeadEnds) {
    LaneGraph g;
    g.Build(TrafficWorld::Roads(false));
    int regular = 0;
    for (std::size_t l = 0; l < g.lanes().size(); ++l) {
        const Lane& lane = g.lanes()[l];
        // Connectors are left out, so the count of 8 at the end covers only the lanes along the
        // roads.
        if (lane.connector) continue;
        ++regular;
        const bool atCrossing = !g.nodes()[static_cast<std::size_t>(lane.toNode)].deadEnd;
        EXPECT_EQ(lane.nextCount, atCrossing ? 3 : 1) << "straight, right and left; or back at an end";
        // Right-hand traffic: the lane lies to the right of its direction of travel.
        int seg = 0;
        Vec3 p, d;
        g.PoseAt(static_cast<int>(l), lane.length / 2, seg, p, d);
        // For a lane heading +x, d is (1, 0, 0) and the expression reduces to -p.z, so a lane at z
        // = -2.25 gives 2.25. The same lane on the wrong side would give -2.25 and fail.
        const float right = p.x * d.z - p.z * d.x;  // offset from the centreline, positive to the right
        EXPECT_NEAR(right, 2.25f, 0.01f) << "lane " << l;
        EXPECT_LT(lane.length, 200.0f - 4.0f) << "stops short of the junction";
    }
    EXPECT_EQ(regular, 8);
    EXPECT_GE(g.NearestNode({3, 0, 3}, 10), 0);
}

// One sample of the cycle: seconds since the world started, and the phase each road must show at
// that moment.
struct PhaseCase {
    double at;
    SignalPhase main, cross;
};

TEST(TrafficLightCycle, PhasesOfBothRoadsAndTheFineVolumeOnlyWhileRed) {
    // The times must rise, because the loop advances the world by the differences: 1, 12, 3, 7 and
    // 3 s. In each row at least one of the two roads is red.
    const PhaseCase cases[] = {{1, SignalPhase::Green, SignalPhase::Red},
                               {13, SignalPhase::Yellow, SignalPhase::Red},
                               {16, SignalPhase::Red, SignalPhase::Green},
                               {23, SignalPhase::Red, SignalPhase::Yellow},
                               {26, SignalPhase::Green, SignalPhase::Red}};
    TrafficWorld w(0);
    GameObject* volume = w.engine.CreateObject("RedLight", &w.light->gameObject());
    volume->SetActive(false);  // as the scene builds it: hidden until the first red
    w.light->fineVolume = volume;
    w.engine.FlushCreated();
    double now = 0;
    for (const PhaseCase& c : cases) {
        w.Advance(c.at - now);
        now = c.at;
        EXPECT_EQ(w.light->mainPhase(), c.main) << "t=" << c.at;
        EXPECT_EQ(w.light->crossPhase(), c.cross) << "t=" << c.at;
        EXPECT_EQ(w.light->PhaseFor({0, 0, -1}), c.main) << "either way along its road";
        EXPECT_EQ(w.light->PhaseFor({1, 0, 0}), c.cross);
        EXPECT_EQ(volume->activeSelf(), c.main == SignalPhase::Red) << "t=" << c.at;
    }
    // Held at red, the volume must still be shown 30 s later, longer than the 25 s between the
    // first and the last row above.
    w.light->Hold(SignalPhase::Red);
    w.Advance(30);
    EXPECT_TRUE(volume->activeSelf());
    // Hiding the light wins over the hold: it reports Off although it was held at red.
    w.light->gameObject().SetActive(false);
    EXPECT_EQ(w.light->mainPhase(), SignalPhase::Off);
    w.light->gameObject().SetActive(true);
    // No frame runs between this hold and the check after it, so a hold has to switch the volume
    // at once.
    w.light->Hold(SignalPhase::Green);
    EXPECT_FALSE(volume->activeSelf());
    w.light->Hold(SignalPhase::Off);
    EXPECT_FALSE(w.light->held());
}

// For one minute the z road is held at red and each car's lane index is compared with that of the
// frame before; a change from a road lane to a connector means the car has passed its stop line.
// The light then turns green and the cars found waiting must drive off.
TEST(TrafficCars, StopAtTheStopLineOnRedAndGoOnGreen) {
    TrafficWorld w(30);
    w.light->Hold(SignalPhase::Red);  // the road along z
    const LaneGraph& g = w.system->graph();
    std::vector<int> lanes(w.system->carCount(), -1);
    int crossedOnRed = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        w.engine.Frame(1.0 / 60.0);
        for (std::size_t i = 0; i < w.system->carCount(); ++i) {
            const int lane = w.system->car(i)->lane;
            // The first 5 s (frames 0 to 300) are recorded but not judged. lanes[i] starts at -1,
            // so the test for >= 0 has to stand before the lookup that uses it as an index.
            if (frame > 60 * 5 && lane != lanes[i] && g.lanes()[static_cast<std::size_t>(lane)].connector &&
                lanes[i] >= 0 && !g.lanes()[static_cast<std::size_t>(lanes[i])].connector) {
                // The lane just left tells which road the car came from. For a unit direction, a z
                // part above 0.7 means it points within about 45 degrees of the z axis, along the
                // road held at red.
                const Vec3 in = g.EndDirection(lanes[i]);
                const bool atCrossing = !g.nodes()[static_cast<std::size_t>(g.lanes()[static_cast<std::size_t>(lane)].toNode)].deadEnd;
                if (atCrossing && std::fabs(in.z) > 0.7f) ++crossedOnRed;
            }
            lanes[i] = lane;
        }
    }
    EXPECT_EQ(crossedOnRed, 0);
    std::vector<std::size_t> waiting;
    for (std::size_t i = 0; i < w.system->carCount(); ++i) {
        const Lane& lane = g.lanes()[static_cast<std::size_t>(w.system->car(i)->lane)];
        const bool atLine = !lane.connector && lane.length - w.system->carArc(i) < 4.0f &&
                            std::fabs(g.EndDirection(w.system->car(i)->lane).z) > 0.7f;
        if (atLine && w.system->car(i)->speed < 0.05f) waiting.push_back(i);
    }
    // With nobody waiting, the loop at the end would pass without looking at a single car, so the
    // test stops here.
    ASSERT_FALSE(waiting.empty()) << "someone waits at the red";
    const std::vector<Vec3> before = w.Positions();
    w.light->Hold(SignalPhase::Green);
    w.Advance(15);
    for (std::size_t i : waiting)
        EXPECT_GT(Vec3::Distance(before[i], w.system->carObject(i)->position()), 10.0f) << "car " << i << " went on green";
}

// Among these seeds were streams that met inside the junction: each car judged it free in the
// step before the other's front crossed its line, or both at once on the same green.
class DenseTraffic : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(DenseTraffic, ForAMinuteNeverOverlapsAndMoves) {
    TrafficWorld w(44, GetParam());
    const std::vector<Vec3> start = w.Positions();
    std::vector<float> travelled(w.system->carCount(), 0);
    std::vector<Vec3> last = start;
    int overlaps = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        w.engine.Frame(1.0 / 60.0);
        const std::vector<Vec3> now = w.Positions();
        // Distance is summed frame by frame, so a car that turns back and ends near its start
        // still gets credit for the whole way.
        for (std::size_t i = 0; i < now.size(); ++i) travelled[i] += Vec3::Distance(now[i], last[i]);
        last = now;
        // Overlaps are sampled six times a second, since the pair loop grows with the square of
        // the car count: 44 cars make 946 pairs.
        if (frame % 10) continue;
        for (std::size_t i = 0; i < w.system->carCount(); ++i)
            for (std::size_t j = i + 1; j < w.system->carCount(); ++j) {
                Footprint a = Footprint::Of(*w.system->car(i)), b = Footprint::Of(*w.system->car(j));
                // Only the length shrinks, by 5 %, so cars standing nose to tail do not count as
                // overlapping while contact from the side still does.
                a.halfLength *= 0.95f;
                b.halfLength *= 0.95f;
                if (Overlap(a, b)) ++overlaps;
            }
    }
    EXPECT_EQ(overlaps, 0);
    int drove = 0;
    // 150 m in 60 s is an average of 2.5 m/s, which leaves time for waiting at red. Of 44 cars at
    // least 23 must manage it.
    for (float t : travelled) drove += t > 150 ? 1 : 0;
    EXPECT_GT(drove, static_cast<int>(w.system->carCount()) / 2) << "most cars drove 150 m in a minute";
}

INSTANTIATE_TEST_SUITE_P(Seeds, DenseTraffic, ::testing::Values(3, 7, 9, 11));

TEST(TrafficCars, KeepAGapBehindTheBusAndNeverDriveIntoIt) {
    TrafficWorld w(20, 11, false, {0});
    // The bus stands in the lane towards +x, facing +x, its back at x = 114.
    GameObject* bus = w.PlaceBus({120, 0, -2.25f}, 90, {2.5f, 1, 12});
    int touching = 0, queued = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        w.engine.Frame(1.0 / 60.0);
        // Unlike the car pairs above, this is tested on each frame and with full footprints, so
        // even a short touch counts.
        for (std::size_t i = 0; i < w.system->carCount(); ++i)
            if (Overlap(Footprint::Of(*w.system->car(i)), Footprint::Of(*bus, 2.5f, 12))) ++touching;
    }
    for (std::size_t i = 0; i < w.system->carCount(); ++i) {
        const Vec3 p = w.system->carObject(i)->position();
        // A queued car stands in the bus's lane, at most 14 m behind its back, and has practically
        // stopped.
        if (std::fabs(p.z + 2.25f) < 1 && p.x < 114 && p.x > 100 && w.system->car(i)->speed < 0.05f) ++queued;
    }
    EXPECT_EQ(touching, 0);
    for (std::size_t i = 0; i < w.system->carCount(); ++i) EXPECT_EQ(w.system->car(i)->busHits, 0) << "car " << i;
    EXPECT_GT(queued, 0) << "a car waits behind the bus";
}

TEST(TrafficCars, ChangeLanesWhenAskedAndOnlyWhereALaneIsBeside) {
    TrafficWorld avenue(1, 3, true, {2});
    avenue.Advance(3);
    GameObject* car = avenue.system->carObject(0);
    const int before = avenue.system->car(0)->lane;
    const Vec3 at = car->position();
    const float heading = car->heading();
    // The search starts 30 m in front of the car and looks forward, so the only car is behind it
    // and the request must fail. In the next call the start lies 15 m behind the car, well within
    // the 40 m range.
    EXPECT_FALSE(avenue.system->RequestLaneChangeAhead(at + car->forward() * 30.0f, heading, 40)) << "nothing ahead";
    ASSERT_TRUE(avenue.system->RequestLaneChangeAhead(at - car->forward() * 15.0f, heading, 40))
        << "lane " << before << " connector " << avenue.system->graph().lanes()[static_cast<std::size_t>(before)].connector
        << " s " << avenue.system->carArc(0);
    const Lane& from = avenue.system->graph().lanes()[static_cast<std::size_t>(before)];
    // The lane index and the indicator change with the request itself, before another frame runs;
    // the sideways drive takes place in the 4 s that follow.
    const int after = avenue.system->car(0)->lane;
    EXPECT_TRUE(after == from.left || after == from.right);
    EXPECT_NE(avenue.system->car(0)->indicator, 0);
    avenue.Advance(4);
    // Only x is compared, which leaves out the way driven along the road. This holds as long as
    // the car's road runs along z.
    const float moved = std::fabs(car->position().x - at.x);
    EXPECT_NEAR(moved, 3.5f, 0.4f) << "one lane over";

    TrafficWorld narrow(1, 3, false, {0});
    narrow.Advance(3);
    GameObject* other = narrow.system->carObject(0);
    EXPECT_FALSE(narrow.system->RequestLaneChangeAhead(other->position() - other->forward() * 15.0f, other->heading(), 40))
        << "one lane each way: nowhere to go";
}

TEST(TrafficCars, SameSeedSameMovesAndHiddenGroupsStandStill) {
    TrafficWorld a(20, 5), b(20, 5), c(20, 6);
    a.Advance(30);
    b.Advance(30);
    c.Advance(30);
    // The positions must be exactly equal after 30 s, not just close, so anything in the
    // simulation that does not come from the seed or the time step would show here.
    EXPECT_EQ(a.Positions(), b.Positions());
    EXPECT_NE(a.Positions(), c.Positions());

    TrafficWorld hidden(10, 5);
    hidden.group->SetActive(false);
    const std::vector<Vec3> before = hidden.Positions();
    hidden.Advance(10);
    EXPECT_EQ(hidden.Positions(), before);
    // The headlight switch must reach the cars even while their group is hidden.
    hidden.system->SetHeadlights(true);
    for (std::size_t i = 0; i < hidden.system->carCount(); ++i) EXPECT_TRUE(hidden.system->car(i)->headlights);
}

}  // namespace
}  // namespace bus::test
