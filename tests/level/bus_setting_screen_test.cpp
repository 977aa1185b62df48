// The driving screen's texts, the message panel, the city-swap loading overlay and the
// per-level sequences.
#include <gtest/gtest.h>

#include "level/level_fixture.h"

namespace bus::test {
namespace {

using BusSettingScreen = LevelScene;

// Starts a level, then works the controller's screen functions directly and reads the texts,
// sliders and panels they change. UpdateText redraws from the save and the controller's fields, so
// values are written first and shown only after the call. The message panel and the loading
// overlay run as timed sequences, which the tests move along with Advance, checking just before or
// after a limit.
TEST_F(BusSettingScreen, UpdateTextShowsMoneyConditionAndFiveDigitDistance) {
    StartLevel();
    struct Case {
        int stored;
        float fare;
        const char* shown;
    };
    // The sum is cut to a whole number, then padded to at least five digits: 40 + 2.5 shows 00042,
    // and 99999 + 0.99 stays 99999. Five is a minimum, so 99999 + 1 shows all six digits.
    const Case cases[] = {{0, 7.9f, "00007"},     {123456, 0, "123456"}, {40, 2.5f, "00042"},
                          {99999, 0.99f, "99999"}, {99999, 1.0f, "100000"}, {0, 0, "00000"}};
    for (const Case& c : cases) {
        save->WriteInt(keys::kDistance, c.stored);
        setting->totalFare = c.fare;
        setting->UpdateText();
        EXPECT_EQ(setting->totalFareText->text, c.shown) << c.stored << " + " << c.fare;
    }

    save->WriteInt(keys::kMoney, -70);  // fines can take the money below zero
    save->WriteInt(keys::kEnginePower, 80);
    BusSetting::happyLevel = 64;
    setting->UpdateText();
    EXPECT_EQ(setting->moneyText->text, "-70");
    EXPECT_EQ(setting->totalMoneyText->text, "-70");
    EXPECT_EQ(setting->totalMoneyText1->text, "-70");
    EXPECT_FLOAT_EQ(setting->enginePowerSlider->value(), 80);
    EXPECT_FLOAT_EQ(setting->happyLevelSlider->value(), 64);
}

TEST_F(BusSettingScreen, MessagePanelShowsForThreeSecondsAndTheFirstToEndHidesIt) {
    StartLevel();
    setting->StartSequence(&BusSetting::ShowMsgText);
    EXPECT_TRUE(setting->msgPanel->activeSelf());
    Advance(1);
    // The first message runs from 0 to 3 s and this one from 1 to 4 s. At 2.9 s the panel is still
    // up; at 3.1 s the first has hidden it, though the second sequence is still running.
    setting->StartSequence(&BusSetting::ShowMsgText);  // a second message while one shows
    Advance(1.9);
    EXPECT_TRUE(setting->msgPanel->activeSelf());
    Advance(0.2);
    EXPECT_FALSE(setting->msgPanel->activeSelf()) << "the first message's end hides the second";
    EXPECT_TRUE(setting->IsSequenceRunning(&BusSetting::ShowMsgText));
}

TEST_F(BusSettingScreen, LoadingOverlayHoldsTheBusForThreeSecondsAndItsBarNeverResets) {
    StartLevel();
    setting->controls->SetActive(true);
    setting->LoadingEnv();
    EXPECT_TRUE(buses[0].body->frozen());
    EXPECT_FALSE(setting->controls->activeSelf());
    EXPECT_TRUE(setting->envLoadingImage->activeSelf());
    EXPECT_FLOAT_EQ(setting->envLoadigSlider->fillAmount(), 0);

    Advance(0.5);
    // Half full after half a second: at that pace the bar is full long before the three-second
    // hold ends. The tolerance allows for filling in steps.
    EXPECT_NEAR(setting->envLoadigSlider->fillAmount(), 0.5f, 0.051f);
    Advance(2.55);
    EXPECT_FALSE(buses[0].body->frozen());
    EXPECT_TRUE(setting->controls->activeSelf());
    EXPECT_FALSE(setting->envLoadingImage->activeSelf());
    EXPECT_FLOAT_EQ(setting->envLoadigSlider->fillAmount(), 1) << "capped at full";

    setting->LoadingEnv();  // a second city part in the same level
    // The fill of 1 is left over from the first overlay, as LoadingEnv does not set it back.
    EXPECT_FLOAT_EQ(setting->envLoadigSlider->fillAmount(), 1) << "starts full";
    EXPECT_TRUE(buses[0].body->frozen());
}

TEST_F(BusSettingScreen, LevelSequencesStartTheDistanceAndTemperatureWork) {
    StartLevel();
    setting->StartLevelSequences();
    // No time passes after the call, so this shows that both sequences were started, not what they
    // work out.
    EXPECT_TRUE(setting->IsSequenceRunning(&BusSetting::DitanceCalculate));
    EXPECT_TRUE(setting->IsSequenceRunning(&BusSetting::WaitForTemprature));
}

}  // namespace
}  // namespace bus::test
