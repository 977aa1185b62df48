// The cabin temperature: drift towards the outside, the 20 to 20.5 comfort band and its edges,
// the A/C and heater stopping at exactly 20, the switches shown when first needed.
#include <gtest/gtest.h>

#include "rules/comfort_fixture.h"
#include "rules/sky_readout.h"

namespace bus::test {
namespace {

// Every test starts from the scene StartComfort sets up, and those that need drift call Run to
// pick the outside temperature. Time then moves only through Advance, in steps of one second for
// the cabin model; the extra 0.05 in many calls puts the check just past a step.
class Climate : public ComfortScene {
protected:
    void SetUp() override { StartComfort(); }
    // Starts the cabin model with the outside held at `outside`.
    void Run(float outside) {
        sky->HoldTemperature(outside);
        setting->StartSequence(&BusSetting::InterTempratureControl);
    }
};

TEST_F(Climate, TheComfortBandRunsFromTwentyToTwentyAndAHalfInclusive) {
    struct Case {
        // 20.500002f is the next float above 20.5, so the upper edge is tested as tightly as the
        // type allows.
        float cabin;
        bool hot, cold;
    } cases[] = {{20.5f, false, false}, {20.500002f, true, false}, {20.0f, false, false}, {19.99998f, false, true}};
    for (const Case& c : cases) {
        setting->interTemprature = c.cabin;
        setting->isHappyDetect = true;
        setting->acButton->SetActive(false);
        setting->heaterButton->SetActive(false);
        Run(c.cabin);  // outside equal: no drift
        Advance(1.05);
        // Ends this case's model before the next Run starts another, which would otherwise step
        // the same cabin twice.
        setting->StopSequences(&BusSetting::InterTempratureControl);
        EXPECT_EQ(setting->acButton->activeSelf(), c.hot) << c.cabin;
        EXPECT_EQ(setting->heaterButton->activeSelf(), c.cold) << c.cabin;
    }
}

// From 20 the cabin gains 0.1 a step: 20.4 after four, still comfortable. The fifth sum rounds to
// just above 20.5, which costs 2 points of happiness.
TEST_F(Climate, AWarmDayMakesTheFifthStepTooHotAndShowsTheAcSwitch) {
    Run(30);
    Advance(4.05);
    EXPECT_EQ(BusSetting::happyLevel, 100);
    EXPECT_FALSE(setting->acButton->activeSelf());
    Advance(1);
    // This comparison tolerates a few float steps and would also take 20.5; the drop to 98 is what
    // shows the band was left.
    EXPECT_FLOAT_EQ(setting->interTemprature, 20.500002f);
    EXPECT_EQ(BusSetting::happyLevel, 98);
    EXPECT_TRUE(setting->acButton->activeSelf());
    EXPECT_EQ(setting->msgText->text, "HOT WEATHER, TURN ON A/C");
    EXPECT_EQ(setting->outerTempratureText->text, "30\u00B0C");
}

// The cabin starts on the lower edge of the band, so a single step down to 19.9 is already too
// cold, unlike the warm side with its half degree of room.
TEST_F(Climate, ACold10DegreesComplainsAtTheFirstStep) {
    Run(10);
    Advance(1.05);
    EXPECT_FLOAT_EQ(setting->interTemprature, 19.9f);
    EXPECT_EQ(BusSetting::happyLevel, 98);
    EXPECT_TRUE(setting->heaterButton->activeSelf());
    EXPECT_FALSE(setting->acButton->activeSelf());
}

TEST_F(Climate, TwentyOutsideNeitherDriftsNorComplains) {
    Run(20);
    Advance(30);
    EXPECT_EQ(setting->interTemprature, 20.0f);
    EXPECT_EQ(BusSetting::happyLevel, 100);
    EXPECT_EQ(setting->inerTempratureText->text, "20\u00B0C");
}

TEST_F(Climate, TheAcBringsAHotCabinToExactlyTwentyWhichIsComfortable) {
    setting->interTemprature = 25;
    Run(30);
    setting->ACButtonClick();
    EXPECT_TRUE(setting->isAcActive);
    EXPECT_TRUE(IconShown("acIcon"));
    Advance(40);
    // Compared exactly, because a cooling step that overshot even to 19.99998 would count as cold
    // and bring up the heater switch.
    EXPECT_EQ(setting->interTemprature, 20.0f);
    EXPECT_FALSE(setting->heaterButton->activeSelf()) << "no cold complaint after cooling";
    EXPECT_EQ(BusSetting::happyLevel, 100);
}

TEST_F(Climate, TheHeaterWarmsToExactlyTwentyAndSwitchingTheAcOnStopsIt) {
    setting->interTemprature = 15;
    Run(15);
    setting->HeaterButtonClick();
    Advance(30);
    EXPECT_EQ(setting->interTemprature, 20.0f);
    EXPECT_TRUE(IconShown("heaterIcon"));

    // The A/C and the heater exclude each other: this click must stop the heater's sequence as
    // well as clear its flag, icon and sprite.
    setting->ACButtonClick();
    EXPECT_FALSE(setting->isHeaterActive);
    EXPECT_FALSE(setting->IsSequenceRunning(&BusSetting::HeaterControl));
    EXPECT_FALSE(IconShown("heaterIcon"));
    EXPECT_TRUE(IconShown("acIcon"));
    EXPECT_EQ(setting->heaterImage->sprite, &off);
    EXPECT_EQ(setting->acImage->sprite, &on);
}

// The three clicks go on, off, on, so two of them switch the A/C on; the wait gives the gains time
// to be added.
TEST_F(Climate, EverySwitchingOnGivesAGain) {
    BusSetting::happyLevel = 60;
    setting->ACButtonClick();
    setting->ACButtonClick();
    EXPECT_FALSE(setting->isAcActive);
    EXPECT_FALSE(IconShown("acIcon"));
    setting->ACButtonClick();
    Advance(5.1);
    EXPECT_EQ(BusSetting::happyLevel, 100);
}

TEST_F(Climate, ASecondDropOffActivationKeepsOneCabinModel) {
    setting->StartLevelSequences();
    setting->StartLevelSequences();
    sky->HoldTemperature(30);
    Advance(150.5);
    Advance(3);
    // Three steps of 0.1 make 20.3, so the drift starts only about 150 seconds in. A second model
    // running alongside would give about 20.6. The tolerance covers rounding in the repeated sums.
    EXPECT_NEAR(setting->interTemprature, 20.3f, 1e-4f);
}

// Rounding down would show -3.7 as -4, and rounding to nearest would show 20.9 as 21. For -0.5 the
// text must be a plain 0 without a minus sign.
TEST(TemperatureText, TruncatesTowardZero) {
    Engine engine;
    Text* t = engine.CreateObject("t")->AddComponent<Text>();
    for (auto [c, shown] : {std::pair{-3.7f, "-3\u00B0C"}, {20.9f, "20\u00B0C"}, {-0.5f, "0\u00B0C"}, {44.0f, "44\u00B0C"}}) {
        ShowDegrees(t, c);
        EXPECT_EQ(t->text, shown) << c;
    }
}

}  // namespace
}  // namespace bus::test
