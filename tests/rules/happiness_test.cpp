// Passenger happiness: losses from crashes, hard brakes and the cabin, the 4 s lockout, the
// floor at 0, and the gains capped at 100.
#include <gtest/gtest.h>

#include "level/brake_crash_messages.h"
#include "rules/comfort_fixture.h"

namespace bus::test {
namespace {

// Checks how the passengers' happiness moves, by calling the installed crash and hard-brake rules
// or the controller's own methods and then letting simulated time pass. The level and the brake
// flag are static on BusSetting, while isHappyDetect on the controller decides whether a loss
// counts at that moment. Tests with several cases therefore set the level, and where a loss came
// before also the gate, ahead of each case.
class Happiness : public ComfortScene {
protected:
    void SetUp() override { StartComfort(); }
    // Calls the rule directly with a collision that names no other body, so no physics is
    // involved. Speed and direction are written first because the rule gets them from the vehicle.
    void Crash(float kmh, int direction = 1) {
        Vehicle().speedKmh = kmh;
        Vehicle().direction = direction;
        VehicleController::Rules().crash(Vehicle(), Collision{nullptr, 1, 10});
    }
};

TEST_F(Happiness, CrashesCountAboveFortyKmhInEitherDirection) {
    // The limit is strict: 40 km/h costs nothing and 41 costs two points, 100 to 98, even with
    // direction -1.
    struct Case {
        float kmh;
        int direction;
        int after;
    } cases[] = {{50, 1, 98}, {40, 1, 100}, {41, -1, 98}, {0, 0, 100}};
    for (const Case& c : cases) {
        BusSetting::happyLevel = 100;
        // Re-opens the gate that the 50 km/h case closed; without it the 41 km/h case would still
        // be locked out and stay at 100.
        setting->isHappyDetect = true;
        Crash(c.kmh, c.direction);
        EXPECT_EQ(BusSetting::happyLevel, c.after) << c.kmh << " km/h, direction " << c.direction;
    }
}

TEST_F(Happiness, ThreeCrashesWithinTheLockoutCostTwoPointsAndOneMessage) {
    Crash(50);
    EXPECT_EQ(setting->msgText->text == "Ouch" || setting->msgText->text == "Careful", true);
    EXPECT_TRUE(setting->msgPanel->activeSelf());
    // Emptied as a marker: a message from either of the next two crashes would overwrite it.
    setting->msgText->text = "";
    Advance(1);
    Crash(50);
    Advance(2);
    Crash(50);
    // Crashes at 0, 1 and 3 s cost 2 points together, not 6.
    EXPECT_EQ(BusSetting::happyLevel, 98);
    EXPECT_EQ(setting->msgText->text, "");
    EXPECT_EQ(setting->happyLevelSlider->value(), 98);
    Advance(1.1);  // 4 s after the first loss
    Crash(50);
    EXPECT_EQ(BusSetting::happyLevel, 96);
}

TEST_F(Happiness, LossesStopAtZero) {
    // From 1 a loss of two would give -1, so this start shows the floor; from 0 the level must not
    // move at all.
    for (int start : {1, 0}) {
        BusSetting::happyLevel = start;
        setting->isHappyDetect = true;
        setting->HapplyLevelDetectWithAC();
        EXPECT_EQ(BusSetting::happyLevel, 0) << "from " << start;
    }
}

TEST_F(Happiness, ClimateLossesShowTheirMessageAndAnUnknownLanguageKeepsTheLine) {
    setting->HapplyLevelDetectWithHeeter();
    EXPECT_EQ(setting->msgText->text, "COLD WEATHER, TURN ON HEATER");
    EXPECT_TRUE(setting->msgPanel->activeSelf());
    // Just past the 4 s lockout, so the second loss counts and the level goes 98 to 96.
    Advance(4.1);
    // No message list matches this name, so the loss is taken while the earlier text stays.
    save->WriteString(keys::kLanguage, "Klingon");
    setting->HapplyLevelDetectWithAC();
    EXPECT_EQ(BusSetting::happyLevel, 96);
    EXPECT_EQ(setting->msgText->text, "COLD WEATHER, TURN ON HEATER");
}

TEST_F(Happiness, GainsStopAtOneHundred) {
    // One gain is 20 points, as 70 to 90 shows. From 96 it would reach 116 and is cut to 100,
    // while 98 is already too high to gain anything.
    for (auto [start, after] : {std::pair{98, 98}, {96, 100}, {80, 100}, {70, 90}}) {
        BusSetting::happyLevel = start;
        setting->StartSequence(&BusSetting::HappyLevelUp);
        Advance(5.1);
        EXPECT_EQ(BusSetting::happyLevel, after) << "from " << start;
        EXPECT_EQ(setting->happyLevelSlider->value(), after);
    }
}

TEST_F(Happiness, AHardBrakeHeldForSevenSecondsFillsTheMeterAndCostsTwoPoints) {
    Vehicle().brakeInput = 1;  // held: the vehicle clears the flag only at a released pedal
    VehicleController::Rules().hardBrake(Vehicle());
    EXPECT_TRUE(BusSetting::isBreak);
    Advance(6.0);
    // The meter needs about 7 s of held brake, so at 6 s it must still be short of full and no
    // points are gone.
    EXPECT_LT(setting->breakeImage->fillAmount(), 1.0f);
    EXPECT_EQ(BusSetting::happyLevel, 100);
    Advance(1.2);  // 35 steps of 0.2 s: the first one ran before the flag was set
    EXPECT_EQ(BusSetting::happyLevel, 98);
    EXPECT_FALSE(BusSetting::isBreak) << "the full meter clears the flag";
    const float top = setting->breakeImage->fillAmount();
    Advance(1.0);
    EXPECT_LT(setting->breakeImage->fillAmount(), top) << "and the meter falls";
}

TEST_F(Happiness, ReleasingTheBrakeClearsTheFlagAndTheMeterFallsWithoutALoss) {
    Vehicle().brakeInput = 1;
    VehicleController::Rules().hardBrake(Vehicle());
    Advance(2);
    const float held = setting->breakeImage->fillAmount();
    // Proves the meter had really risen; otherwise the zero checked at the end would say nothing.
    EXPECT_GT(held, 0.2f);
    Vehicle().brakeInput = 0;
    Frames(1);  // the vehicle's next input step sees the released pedal
    EXPECT_FALSE(BusSetting::isBreak);
    Advance(10);
    EXPECT_EQ(setting->breakeImage->fillAmount(), 0.0f);
    EXPECT_EQ(BusSetting::happyLevel, 100);
}

TEST_F(Happiness, AMeterFillingDuringTheLockoutCostsNothingButStillClearsTheFlag) {
    Vehicle().brakeInput = 1;
    VehicleController::Rules().hardBrake(Vehicle());
    Advance(5);
    // The crash at 5 s locks losses out until 9 s, and the meter fills at about 7 s, inside that
    // window.
    Crash(50);  // 98, locked out for 4 s
    Advance(2.1);
    // One falling step of 0.03 below the full 1.0.
    EXPECT_NEAR(setting->breakeImage->fillAmount(), 0.97f, 1e-4f) << "full at 7.0 s, falling since";
    EXPECT_EQ(BusSetting::happyLevel, 98);
    EXPECT_FALSE(BusSetting::isBreak);
}

}  // namespace
}  // namespace bus::test
