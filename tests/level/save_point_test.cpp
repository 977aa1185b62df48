// Save points: the pose they store, and the level resumed from it after a restart.
#include <gtest/gtest.h>

#include "level/route_fixture.h"

namespace bus::test {
namespace {

using SavePoint = RouteScene;

TEST_F(SavePoint, StoresNothingBeforeThePickUpWasServed) {
    StartRoute();
    DriveTo(PointAt(2), 35);
    EXPECT_EQ(save->ReadStringRef(keys::kSave), "") << "nobody on board yet";
    EXPECT_FALSE(points[2]->activeSelf()) << "the route line still moves on";
}

TEST_F(SavePoint, StoresThePoseOfTheBusThatEntered) {
    StartRoute();
    setting->isSit = true;  // the passengers have boarded
    DriveTo(PointAt(1) + Vec3{1, 0, 0}, 10);
    EXPECT_EQ(save->ReadStringRef(keys::kSave), "") << "point 1 is no save point";

    const Vec3 at = PointAt(2) + Vec3{2, 0.5f, -0.75f};
    DriveTo(at, 35);
    EXPECT_EQ(save->ReadStringRef(keys::kSave), "Yes");
    EXPECT_FLOAT_EQ(save->ReadFloat(keys::kX), at.x);
    EXPECT_NEAR(save->ReadFloat(keys::kY), at.y, 0.01) << "the body settles a little in its first steps";
    EXPECT_FLOAT_EQ(save->ReadFloat(keys::kZ), at.z);
    EXPECT_NEAR(save->ReadFloat(keys::kYR), 35, 1e-3);
    EXPECT_FALSE(points[2]->activeSelf());

    // The next save point overwrites it: the last one wins.
    DriveTo(PointAt(4), 350);
    EXPECT_FLOAT_EQ(save->ReadFloat(keys::kZ), PointAt(4).z);
    EXPECT_NEAR(save->ReadFloat(keys::kYR), 350, 1e-3);
}

TEST_F(SavePoint, SaveGameTakesThePoseOfTheObjectItIsGiven) {
    StartRoute();
    GameObject* child = engine.CreateObject("seat", Bus());  // a collider on a part of the bus
    child->SetLocalPosition({0, 0, 3});
    Bus()->SetPosition({5, 0, 5});
    points[0]->GetComponent<PathHelper>()->SaveGame(child);
    EXPECT_FLOAT_EQ(save->ReadFloat(keys::kZ), 8);
    EXPECT_EQ(save->ReadStringRef(keys::kSave), "Yes");
}

TEST_F(SavePoint, ResumeStandsTheBusThereAndShowsTheDropStopsAfterTenMilliseconds) {
    StartRoute();
    setting->isSit = true;
    const Vec3 at = PointAt(4) + Vec3{-1, 0, 0.5f};
    DriveTo(at, 20);
    ASSERT_EQ(save->ReadStringRef(keys::kSave), "Yes");

    // The app restarts: same save, new scene. Frames of 2 ms show when the 0.01 s wait ends.
    RestartScene(0.002);
    EXPECT_EQ(setting->Bus, Bus());
    EXPECT_EQ(Bus()->position(), at);
    EXPECT_NEAR(Bus()->heading(), 20, 1e-3);
    EXPECT_FALSE(drops->activeSelf());
    Frames(3, 0.002);
    EXPECT_FALSE(drops->activeSelf()) << "still waiting at 8 ms";
    Frames(2, 0.002);
    EXPECT_TRUE(drops->activeSelf()) << "shown by 12 ms";
    EXPECT_TRUE(DropLegStarted());

    Advance(2);
    EXPECT_FALSE(pickups->activeSelf()) << "a resume skips the pick-up";
}

}  // namespace
}  // namespace bus::test
