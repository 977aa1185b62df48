// The window's keys on the real driving screen: a key presses the button it stands for, so it
// does nothing while that button is hidden, and what the button does when it is shown.
#include <gtest/gtest.h>

#include "app/player_controls.h"
#include "common/game_scene_fixture.h"
#include "platform/ui/button.h"
#include "state/scene_names.h"

namespace bus::test {
namespace {

class PlayerKeys : public GameSceneTest {
protected:
    PlayerControls controls{engine};
    BusSetting* s = nullptr;

    void SetUp() override {
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene))) << engine.scenes().lastError();
        Frames(1);  // the level's start
        s = engine.FindFirstActive<BusSetting>();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->DoorButton, nullptr);
    }

    void Key(bool sdl::DriverInput::*key) {
        sdl::DriverInput in;
        in.*key = true;
        controls.Apply(in);
    }
};

TEST_F(PlayerKeys, DoorKeyAwayFromAStopDoesNothing) {
    ASSERT_FALSE(s->DoorButton->activeInHierarchy()) << "no stop has shown the door button";
    Key(&sdl::DriverInput::door);
    Frames(1);
    EXPECT_FALSE(BusSetting::isdoorOpen);
}

TEST_F(PlayerKeys, DoorKeyPressesTheShownDoorButtonOnlyWhileItCanBePressed) {
    s->DoorButton->SetActive(true);  // what a stop does once the bus has parked in it
    Button* button = s->DoorButton->GetComponent<Button>();
    button->interactable = false;
    Key(&sdl::DriverInput::door);
    EXPECT_FALSE(BusSetting::isdoorOpen) << "a button that cannot be pressed ignores its key";

    button->interactable = true;
    Key(&sdl::DriverInput::door);
    EXPECT_TRUE(BusSetting::isdoorOpen);
}

TEST_F(PlayerKeys, PauseKeyPausesAndResumesWhileDriving) {
    Key(&sdl::DriverInput::pause);
    EXPECT_EQ(engine.time().timeScale, 0);
    ASSERT_NE(s->pausePanel, nullptr);
    EXPECT_TRUE(s->pausePanel->activeInHierarchy());
    Key(&sdl::DriverInput::pause);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(s->pausePanel->activeInHierarchy());
}

TEST_F(PlayerKeys, PauseKeyDuringTheResultsDoesNothing) {
    s->LevelComplete();
    Key(&sdl::DriverInput::pause);  // while the results still count up
    EXPECT_FALSE(s->pausePanel->activeInHierarchy());
    for (int i = 0; i < 600 && engine.time().timeScale > 0; ++i) Frames(1);
    ASSERT_EQ(engine.time().timeScale, 0) << "the results end with the game stopped";

    Key(&sdl::DriverInput::pause);
    Frames(1);
    EXPECT_EQ(engine.time().timeScale, 0) << "the key must not resume behind the results";
    EXPECT_TRUE(s->levelCompletePanel->activeInHierarchy());
    EXPECT_FALSE(s->pausePanel->activeInHierarchy());
}

}  // namespace
}  // namespace bus::test
