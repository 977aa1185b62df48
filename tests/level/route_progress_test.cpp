// Route points consumed as the bus drives through them, and the route line drawn ahead of it.
#include <gtest/gtest.h>

#include "level/route_fixture.h"

namespace bus::test {
namespace {

using RouteProgress = RouteScene;

// The bus is teleported onto route points, and the tests check what PathVizualizer keeps in
// pathMain, what it stores as the path index and what it hands to the LineRenderer. Passing a
// point takes it and the ones before it off the list and hides them; an emptied list hides the
// line as well. RemoveFromList is also called directly, to reach a point that is not in the list
// and to shorten the line without driving. The first frame only adopts the bus, so drawing is
// checked from the second one on.
TEST_F(RouteProgress, PassingPointThreeAfterSkippingTheFirstThreeTakesAllFourOff) {
    StartRoute();
    engine.log().Clear();
    DriveTo(PointAt(3));

    EXPECT_EQ(save->ReadInt(keys::kPathIndex), 3);
    // Points 0 to 3 are gone although the bus touched only point 3, which leaves points 4 and 5.
    ASSERT_EQ(line->pathMain.size(), static_cast<std::size_t>(kPoints - 4));
    EXPECT_EQ(line->pathMain.front(), points[4]);
    for (int k = 0; k < kPoints; ++k) EXPECT_EQ(points[k]->activeSelf(), k > 3) << "route point " << k;
    EXPECT_TRUE(line->gameObject().activeSelf());
    EXPECT_TRUE(Logged("RouteLine")) << "the route line's name goes to the debug log";
    EXPECT_EQ(save->ReadStringRef(keys::kSave), "") << "point 3 is no save point";
}

TEST_F(RouteProgress, PassingTheLastPointEmptiesTheListAndHidesTheLine) {
    StartRoute();
    DriveTo(PointAt(1));
    ASSERT_TRUE(line->gameObject().activeSelf());
    DriveTo(PointAt(kPoints - 1));

    EXPECT_TRUE(line->pathMain.empty());
    EXPECT_FALSE(line->gameObject().activeSelf());
    EXPECT_FALSE(renderer->shown());
    for (GameObject* p : points) EXPECT_FALSE(p->activeSelf()) << p->name;
    // Point 1 took points 0 and 1 off, so the last point is found at index 3 of the four that were
    // left, not at 5.
    EXPECT_EQ(save->ReadInt(keys::kPathIndex), kPoints - 3) << "the index into what was left";
}

TEST_F(RouteProgress, OnlyABusPassesARoutePoint) {
    StartRoute();
    MoveTo(car, PointAt(0));
    EXPECT_EQ(line->pathMain.size(), static_cast<std::size_t>(kPoints));
    EXPECT_TRUE(points[0]->activeSelf());
    EXPECT_FALSE(Logged("RouteLine"));

    // A car parked on a save point saves nothing either.
    MoveTo(car, PointAt(2));
    EXPECT_EQ(save->ReadStringRef(keys::kSave), "");
    EXPECT_TRUE(points[2]->activeSelf());
}

// A point missing from the list trims by the index stored before; whatever the store holds, the
// trim stays inside the list.
struct StoredIndexCase {
    const char* name;
    int stored;
    // How many points go: the stored index plus one, held between 0 and the list's length. So 1
    // removes 2, -3 removes none and 99 removes all 6.
    int removed;
};

class RouteProgressStoredIndex : public RouteScene, public ::testing::WithParamInterface<StoredIndexCase> {};

TEST_P(RouteProgressStoredIndex, APointNotInTheListTrimsByTheStoredIndex) {
    StartRoute();
    save->WriteInt(keys::kPathIndex, GetParam().stored);
    // It never joins pathMain, so the search for it fails and the trim falls back on the stored
    // index.
    GameObject* stranger = engine.CreateObject("not a route point");
    line->RemoveFromList(stranger);

    const int removed = GetParam().removed;
    EXPECT_EQ(line->pathMain.size(), static_cast<std::size_t>(kPoints - removed));
    for (int k = 0; k < kPoints; ++k) EXPECT_EQ(points[k]->activeSelf(), k >= removed) << "route point " << k;
    EXPECT_EQ(line->gameObject().activeSelf(), removed < kPoints);
    EXPECT_EQ(save->ReadInt(keys::kPathIndex), GetParam().stored) << "nothing found, nothing written";
    EXPECT_TRUE(stranger->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(RouteProgressStoredIndex, RouteProgressStoredIndex,
                         ::testing::Values(StoredIndexCase{"Earlier1", 1, 2}, StoredIndexCase{"Negative", -3, 0},
                                           StoredIndexCase{"LastOne", 5, 6},
                                           StoredIndexCase{"PastTheEnd", 99, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

using RouteLine = RouteScene;

TEST_F(RouteLine, DrawsFromTheBusThroughEveryPointButTheLastAtHeightThirty) {
    StartRoute();
    EXPECT_EQ(renderer->positionCount(), 0) << "the first frame adopts the bus and draws nothing";
    EXPECT_EQ(line->Player, Bus());

    DriveTo({1.5f, 0.4f, -3});
    // The bus takes the first position and the last point is left out, so six points in the list
    // give six positions.
    ASSERT_EQ(renderer->positionCount(), kPoints);
    EXPECT_EQ(renderer->GetPosition(0), (Vec3{1.5f, 30, -3}));
    for (int i = 1; i < kPoints; ++i) {
        const Vec3 p = PointAt(i - 1);
        EXPECT_EQ(renderer->GetPosition(i), (Vec3{p.x, 30, p.z})) << "position " << i;
    }

    DriveTo(PointAt(0));  // the line shrinks with the list and follows the bus
    // The point is taken off during DriveTo's own frames; one more frame makes sure the line has
    // been drawn from the shortened list.
    Frames(1);
    ASSERT_EQ(renderer->positionCount(), kPoints - 1);
    EXPECT_EQ(renderer->GetPosition(0), (Vec3{0, 30, PointAt(0).z}));
    EXPECT_EQ(renderer->GetPosition(1), (Vec3{0, 30, PointAt(1).z}));
}

TEST_F(RouteLine, OnePointLeftGivesOnePositionTheBus) {
    StartRoute();
    DriveTo(PointAt(kPoints - 2));
    Frames(1);
    ASSERT_EQ(line->pathMain.size(), 1u);
    ASSERT_EQ(renderer->positionCount(), 1);
    const Vec3 bus = Bus()->position();
    EXPECT_EQ(renderer->GetPosition(0), (Vec3{bus.x, 30, bus.z}));
    EXPECT_TRUE(line->gameObject().activeSelf()) << "one position draws nothing, but the line is still up";
}

TEST_F(RouteLine, TheGarageSwapGivesTheLineItsNewBus) {
    StartRoute();
    Frames(1);
    // The line follows the Player it was given: the first frame set it to bus 0, and later frames
    // must not put that one back.
    line->Player = buses[2].object;  // as Resume() does
    buses[2].object->SetPosition({7, 0, 7});
    Frames(1);
    EXPECT_EQ(renderer->GetPosition(0), (Vec3{7, 30, 7}));
}

// A frame could only allocate by growing one of the two position lists, so the test watches
// their storage instead.
TEST_F(RouteLine, ASteadyFrameKeepsBothPositionBuffers) {
    StartRoute();
    // The second frame is the first to draw, so both buffers have their storage before their
    // addresses are noted.
    Frames(2);
    const Vec3* ours = line->darawPoints.data();
    const Vec3* drawn = renderer->positions().data();
    const std::size_t ourCapacity = line->darawPoints.capacity();
    const std::size_t drawnCapacity = renderer->positions().capacity();
    ASSERT_NE(drawn, nullptr);

    for (int f = 0; f < 200; ++f) {
        // The bus creeps away from the route points and touches no trigger, so the list changes
        // only by the call below.
        Bus()->SetPosition({0, 0, -0.01f * static_cast<float>(f)});
        // This removes points 0 and 1, so the drawn line goes from six positions to four;
        // shrinking must not move the storage either.
        if (f == 100) line->RemoveFromList(points[1]);
        engine.Frame(kFrame);
        ASSERT_EQ(line->darawPoints.data(), ours) << "frame " << f;
        ASSERT_EQ(renderer->positions().data(), drawn) << "frame " << f;
    }
    EXPECT_EQ(line->darawPoints.capacity(), ourCapacity);
    EXPECT_EQ(renderer->positions().capacity(), drawnCapacity);
    EXPECT_EQ(renderer->positionCount(), kPoints - 2);
    // Frame 199 put the bus at -0.01 * 199, so the line was still being redrawn in the last frame.
    EXPECT_NEAR(renderer->GetPosition(0).z, -1.99f, 1e-4);
}

}  // namespace
}  // namespace bus::test
