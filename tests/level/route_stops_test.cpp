// The level's stop groups and stations, shown in route order by the level manager.
#include <gtest/gtest.h>

#include "level/route_fixture.h"

namespace bus::test {
namespace {

using RouteStops = RouteScene;

TEST_F(RouteStops, AFreshLevelShowsItsPickUpStopsAfterOneSecondAndNothingElse) {
    StartRoute();
    Advance(0.9);
    EXPECT_FALSE(pickups->activeSelf());
    Advance(0.2);
    EXPECT_TRUE(pickups->activeSelf());
    for (GameObject* o : {drops, finals, wash, oil, tire}) EXPECT_FALSE(o->activeSelf()) << o->name;
}

// Each operation, called by its name as the stops, stations and scenarios do, shows its own group.
TEST_F(RouteStops, EachOperationShowsItsOwnGroup) {
    save->WriteInt(keys::kEnginePower, 40);  // a service request: the pick-up stops wait
    StartRoute();
    Advance(1.1);
    const ClassInfo& info = Describe<LevelManager>("LevelManager");
    const std::pair<const char*, GameObject*> cases[] = {
        {"ActivePickupPoint", pickups}, {"ActiveDropPoint", drops}, {"ActiveFinalPoint", finals},
        {"ActiveOilChange", oil},       {"ActiveTireChange", tire}, {"AtiveWashPoint", wash}};
    for (const auto& [op, group] : cases) {
        ASSERT_FALSE(group->activeSelf()) << op << " before";
        ASSERT_NE(info.Op(op), nullptr) << op;
        info.Op(op)->call(manager, Value{});
        EXPECT_TRUE(group->activeSelf()) << op;
    }
    EXPECT_TRUE(DropLegStarted()) << "showing the drop stops starts the drop leg";
    manager->ActiveDropPoint();  // no operation hides a group
    EXPECT_TRUE(pickups->activeSelf());
}

TEST_F(RouteStops, AMissingGroupIsLoggedAndSkipped) {
    save->WriteInt(keys::kLevel, 2);  // level 2 has no groups
    StartRoute();
    Advance(1.1);
    EXPECT_TRUE(Logged("Level 2: no levelPickupPoints to show"));
    managers[2]->ActiveDropPoint();
    EXPECT_TRUE(Logged("Level 2: no levelDropPoints to show"));
    EXPECT_TRUE(DropLegStarted()) << "the drop leg starts all the same";
}

}  // namespace
}  // namespace bus::test
