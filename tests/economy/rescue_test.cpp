// Rescue and reset in the real scene: where a rescue puts the bus, the overturn offer and the
// upright reset, their prices, and the rescue walls.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/active_rescue.h"
#include "economy/upkeep_fixture.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus::test {
namespace {

using Rescue = UpkeepScene;

// The stored pose is written before the load, so it belongs to an earlier level and the rescue
// must ignore it. The next test writes the same keys after the load, and there they count.
TEST_F(Rescue, BeforeAnySavePointOfThisLevelTheBusGoesBackToTheLevelStart) {
    // An older level's save point, still in the store.
    save->WriteFloat(keys::kX, 500);
    save->WriteFloat(keys::kZ, -500);
    save->WriteFloat(keys::kYR, 90);
    LoadLevel();
    GameObject* start = setting->startPosition[0];
    // Fifty units away on the ground (30 and 40 along the axes) and turned to heading 10, so
    // returning to the start shows in place and direction.
    Body().Teleport(start->position() + Vec3{30, 0, 40}, 10);
    setting->RescuePanelActive();
    EXPECT_TRUE(Body().frozen());
    EXPECT_TRUE(Shown(setting->rescuePanel));

    // One short of the price of 100. The rescue panel has to stay open after the refusal, since
    // the second payment is made on it.
    save->WriteInt(keys::kMoney, 99);
    Press(setting->rescuePanel, "PayButton");
    EXPECT_TRUE(Shown(setting->lowMoneyPanel));
    EXPECT_TRUE(Shown(setting->rescuePanel));

    save->WriteInt(keys::kMoney, 100);
    Press(setting->rescuePanel, "PayButton");
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(Shown(setting->rescuePanel));
    EXPECT_FALSE(Body().frozen());
    EXPECT_NEAR(setting->Bus->position().x, start->position().x, 1e-3);
    EXPECT_NEAR(setting->Bus->position().z, start->position().z, 1e-3);
    EXPECT_NEAR(setting->Bus->heading(), start->heading(), 1e-3);
}

TEST_F(Rescue, AfterASavePointTheBusStandsThereUprightAlongTheStoredHeading) {
    LoadLevel();
    // A save point of this level writes the pose (as the route's save points do).
    save->WriteFloat(keys::kX, 12);
    save->WriteFloat(keys::kY, 0);
    save->WriteFloat(keys::kZ, 34);
    save->WriteFloat(keys::kYR, 135);
    setting->Bus->SetRotation(Quat::Euler(20, 10, 70));  // on its side after the crash
    setting->RescuePanelActive();
    setting->GiveRescureReward();  // a granted advertisement
    // The granted reward moves the bus without payment, so the first-run purse is still whole.
    EXPECT_EQ(Money(), 1000);
    const Vec3 e = setting->Bus->eulerAngles();
    EXPECT_NEAR(setting->Bus->position().x, 12, 1e-3);
    EXPECT_NEAR(setting->Bus->position().z, 34, 1e-3);
    // Angles wrap at 360, so a plain comparison could fail on equal directions. The remainder
    // folds the difference into -180 to 180: 359.9995 against 0 becomes -0.0005.
    EXPECT_NEAR(std::remainder(e.y - 135.0f, 360.0f), 0, 1e-3);
    EXPECT_NEAR(std::remainder(e.x, 360.0f), 0, 1e-3);
    EXPECT_NEAR(std::remainder(e.z, 360.0f), 0, 1e-3);
}

TEST_F(Rescue, TheAdvertisementAsksForTheRescueReward) {
    LoadLevel();
    setting->RescuePanelActive();
    Press(setting->rescuePanel, "WatchAdButton");
    EXPECT_EQ(save->ReadString(keys::kRewardType), "RescueReward");
    EXPECT_TRUE(Shown(setting->rescuePanel)) << "nothing moves until the advertisement is granted";
}

TEST_F(Rescue, RunningIntoARescueWallHoldsTheBusAndOpensTheOffer) {
    LoadLevel();
    std::vector<ActiveRescue*> walls;
    engine.FindAll(walls);
    ASSERT_FALSE(walls.empty());
    ActiveRescue* wall = nullptr;
    // One active wall is enough, and the loop keeps the last it finds; inactive ones are passed
    // over because they take no part in the level.
    for (ActiveRescue* w : walls)
        if (w->gameObject().activeInHierarchy()) wall = w;
    ASSERT_NE(wall, nullptr);
    Collision hit{setting->Bus->GetComponent<Collider>(), 1, 6.0f};
    // The handler is called directly with a hand-made collision, so the test does not depend on
    // driving the bus into the wall.
    wall->OnCollisionEnter(hit);
    EXPECT_TRUE(Shown(setting->rescuePanel));
    EXPECT_TRUE(Body().frozen());
}

TEST_F(Rescue, TheOverturnReportOpensTheResetWhichStandsTheBusUpThreeUnitsHigher) {
    LoadLevel();
    Body().Teleport({40, 0, 60}, 75);
    Frames(1);
    setting->Bus->SetRotation(Quat::Euler(0, 75, 120));
    // Raises the report through the hook itself instead of waiting for the physics to notice the
    // overturn.
    VehicleController::Rules().overturned(Vehicle());  // the overturn watch's report
    EXPECT_TRUE(Shown(setting->ResetPanel));
    EXPECT_EQ(engine.time().timeScale, 0);

    save->WriteInt(keys::kMoney, 99);
    Press(setting->ResetPanel, "PayButton");
    EXPECT_TRUE(Shown(setting->lowMoneyPanel));
    EXPECT_EQ(engine.time().timeScale, 0);

    save->WriteInt(keys::kMoney, 100);
    const Vec3 before = setting->Bus->position();
    // Set above 0 so that the reset to 0 is visible; time left over here would count towards the
    // next overturn.
    Vehicle().overturnTime = 3.5f;
    Press(setting->ResetPanel, "PayButton");
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(Shown(setting->ResetPanel));
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_EQ(Vehicle().overturnTime, 0);
    const Vec3 e = setting->Bus->eulerAngles();
    EXPECT_NEAR(setting->Bus->position().x, before.x, 1e-3);
    EXPECT_NEAR(setting->Bus->position().z, before.z, 1e-3);
    // Only the height changes, by three units, which lifts the bus clear of the spot where it lay.
    // The heading of 75 is kept while the roll of 120 goes back to 0.
    EXPECT_NEAR(setting->Bus->position().y, before.y + 3, 1e-3);
    EXPECT_NEAR(std::remainder(e.y - 75.0f, 360.0f), 0, 1e-2);
    EXPECT_NEAR(std::remainder(e.z, 360.0f), 0, 1e-3);
}

TEST_F(Rescue, WithoutTheMoneyRestartingIsTheWayOut) {
    LoadLevel();
    save->WriteInt(keys::kMoney, 0);
    setting->RescuePanelActive();
    ASSERT_TRUE(Press(setting->rescuePanel, "RestartButton"));
    Frames(2);  // the load takes effect at the end of a frame, the new level starts in the next
    // The restart replaces the scene, so `setting` no longer points at the running level and the
    // new BusSetting has to be looked up.
    BusSetting* again = engine.FindFirstActive<BusSetting>();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->Bus, nullptr);
    EXPECT_FALSE(Shown(again->rescuePanel));
    EXPECT_FALSE(again->Bus->GetComponent<Rigidbody>()->frozen());
}

}  // namespace
}  // namespace bus::test
