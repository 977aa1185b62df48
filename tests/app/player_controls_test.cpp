// The window's keys on the real driving screen: a key presses the button it stands for, so it
// does nothing while that button is hidden, and what the button does when it is shown.
#include <gtest/gtest.h>

#include "app/player_controls.h"
#include "common/game_scene_fixture.h"
#include "controls/touch_pedals.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "state/scene_names.h"

namespace bus::test {
namespace {

// The driving scene is loaded into the fixture's own engine and the tests hand input straight to
// PlayerControls, so no window takes part. s belongs to the scene and is null until SetUp has
// found it.
class PlayerKeys : public GameSceneTest {
protected:
    PlayerControls controls{engine};
    BusSetting* s = nullptr;

    void SetUp() override {
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene))) << engine.scenes().lastError();
        Frames(1);  // the level's start
        s = engine.FindFirstActive<BusSetting>();
        ASSERT_NE(s, nullptr);
        // A fatal failure in SetUp skips the test body, so the tests can use s and its door button
        // without checking them again.
        ASSERT_NE(s->DoorButton, nullptr);
    }

    // Builds a fresh DriverInput with just the flag the member pointer names, and applies it at
    // once. No key stays down from one call to the next, and what a press does can be checked
    // before a frame is run.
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
    // The button is shown but not interactable, which separates this case from the hidden button
    // of the test above.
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
    // Steps until the results stop the clock, 600 frames at most, so a count that never ends fails
    // at the assertion below instead of hanging the test.
    for (int i = 0; i < 600 && engine.time().timeScale > 0; ++i) Frames(1);
    ASSERT_EQ(engine.time().timeScale, 0) << "the results end with the game stopped";

    // The clock already stands at 0 here, so a toggle that looked at timeScale alone would take
    // the game for paused and set it running.
    Key(&sdl::DriverInput::pause);
    Frames(1);
    EXPECT_EQ(engine.time().timeScale, 0) << "the key must not resume behind the results";
    EXPECT_TRUE(s->levelCompletePanel->activeInHierarchy());
    EXPECT_FALSE(s->pausePanel->activeInHierarchy());
}

TEST_F(PlayerKeys, CabKeysPressTheHandbrakeCruiseAndGearButtons) {
    Frames(70);  // past the bus's set-up
    Key(&sdl::DriverInput::handbrakeToggle);
    EXPECT_TRUE(BusSetting::brake);
    Key(&sdl::DriverInput::handbrakeToggle);
    EXPECT_FALSE(BusSetting::brake);
    Key(&sdl::DriverInput::cruise);
    EXPECT_TRUE(BusSetting::isCriuseControl);
    Key(&sdl::DriverInput::gearReverse);
    EXPECT_TRUE(s->controllerV3->gearChanging);

    s->ManualGear();  // hides the cruise button and the drive and reverse buttons
    Key(&sdl::DriverInput::cruise);
    EXPECT_FALSE(BusSetting::isCriuseControl);
    // The reverse press above left a gear change under way, so some frames pass before the gear is
    // read as the starting point.
    Frames(30);
    const int gear = s->controllerV3->gear;
    Key(&sdl::DriverInput::gearDrive);  // now the shifter's up
    // gear is the index from before the press and the text is expected 2 above it: index 0 must
    // give the text 2.
    EXPECT_EQ(s->gearText->text, std::to_string(gear + 2));

    s->controllerV3->StopEngine();
    s->StartSequence(&BusSetting::waitForSwitchEngineMsg);
    Key(&sdl::DriverInput::engineStart);
    EXPECT_TRUE(s->controllerV3->engineRunning);
}

TEST_F(PlayerKeys, TouchPedalsAndArrowsAreHeldByTwoFingersAtOnce) {
    VehicleController* vc = s->controllerV3;
    auto* touch = engine.FindFirstActive<TouchPedals>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->pedals->activeInHierarchy()) << "the touch-buttons scheme is the default";
    // Aims at the middle of the button: x 100 with width 40 gives 120. The finger number is what
    // ties a later release to its press.
    auto centre = [](const Button* b, sdl::CanvasClick::Phase phase, std::int64_t finger) {
        return sdl::CanvasClick{phase, b->rect.x + b->rect.w / 2, b->rect.y + b->rect.h / 2, finger};
    };
    using Phase = sdl::CanvasClick::Phase;
    controls.ApplyClicks({centre(touch->throttleButton, Phase::Press, 1), centre(touch->rightButton, Phase::Press, 2)});
    // The DriverInput is empty in each frame, so the throttle and steering can only come from the
    // two held fingers.
    for (int i = 0; i < 30; ++i) {
        controls.Apply(sdl::DriverInput{});
        Frames(1);
    }
    EXPECT_GT(vc->throttleInput, 0.9f);
    EXPECT_GT(vc->steerInput, 0.9f);
    EXPECT_LT(vc->throttleInput, 1.01f);

    controls.ApplyClicks({centre(touch->throttleButton, Phase::Release, 1)});
    for (int i = 0; i < 30; ++i) {
        controls.Apply(sdl::DriverInput{});
        Frames(1);
    }
    EXPECT_EQ(vc->throttleInput, 0) << "the lifted finger's pedal comes up";
    EXPECT_GT(vc->steerInput, 0.9f) << "the other finger still holds the arrow";

    s->Steering();  // another scheme hides the pedals and lets go of them
    EXPECT_FALSE(touch->pedals->activeInHierarchy());
    // Finger 2 was never released, so held() can only be false because the change of scheme let go
    // of it.
    EXPECT_FALSE(touch->held());
}

}  // namespace
}  // namespace bus::test
