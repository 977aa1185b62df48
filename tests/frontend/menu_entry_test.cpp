// Playing a level through the menu's own operations, as the command line does.
#include <gtest/gtest.h>

#include "frontend/menu_entry.h"
#include "frontend/menu_fixture.h"
#include "state/scene_names.h"

namespace bus::test {
namespace {

using MainMenuEntry = MenuScene;

// The store is left fresh, so the first-run values have to be written on the way to the level. No
// frame is run after the call, so it must return with the level already started.
TEST_F(MainMenuEntry, AFreshSaveGoesThroughTheFirstRunIntoTheChosenLevel) {
    ASSERT_TRUE(PlayThroughMenu(engine, 4));
    EXPECT_EQ(save->ReadString("FirstTimePlay"), "true");
    EXPECT_EQ(save->ReadInt("Level"), 4);
    EXPECT_EQ(engine.scenes().activeName(), kGamePlayScene);
    auto* setting = engine.FindFirstActive<BusSetting>();
    ASSERT_NE(setting, nullptr);
    EXPECT_NE(setting->Bus, nullptr) << "the level has had its scene start";
    EXPECT_TRUE(setting->startPosition[4]->parent()->activeInHierarchy());
}

// Without a level the stored 1 is kept and resumed, not overwritten.
TEST_F(MainMenuEntry, WithoutALevelItResumesTheSavedOneAndGivesUpOnAStuckLoad) {
    SetUpSave();
    save->WriteString("Save", "Yes");
    save->WriteInt("Level", 1);
    ASSERT_TRUE(PlayThroughMenu(engine, std::nullopt));
    EXPECT_EQ(save->ReadInt("Level"), 1);
    EXPECT_EQ(engine.scenes().activeName(), kGamePlayScene);

    // The last argument limits the frames to wait. Running out gives false and a log line, so a
    // caller must check the result.
    EXPECT_FALSE(PlayThroughMenu(engine, 0, 5)) << "five frames are not enough for the build";
    EXPECT_TRUE(engine.log().Contains("PlayThroughMenu: \"Game Play\" did not load"));
}

}  // namespace
}  // namespace bus::test
