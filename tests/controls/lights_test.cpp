// Headlights, the automatic night lighting, the wiper, the drive modes and the rain drops.
#include <gtest/gtest.h>

#include "rules/comfort_fixture.h"

namespace bus::test {
namespace {

// Adds nothing to ComfortScene; a class of its own gives these tests their own suite name.
// StartComfort has to come first in a test, before the switch, the sky or the wiper is used.
class Lights : public ComfortScene {};

// The switch position a runs 1 for off, 2 for low beam and 3 for high beam, then back to 1.
TEST_F(Lights, ThreePressesGiveLowBeamHighBeamAndOff) {
    StartComfort();
    struct Row {
        bool shown;
        float angle, range, intensity;
        bool lowIcon, highIcon;
    } rows[] = {{true, 100, 60, 1.5f, true, false}, {true, 75, 100, 2, false, true}, {false, 75, 100, 2, false, false}};
    // The third row keeps the high beam's angle, range and intensity: off hides the lamps without
    // resetting them, so the next low beam has to set all three again.
    for (const Row& r : rows) {
        setting->LightSwitch();
        const Light& left = *Helper().leftLight;
        EXPECT_EQ(Helper().lights->activeSelf(), r.shown) << "position " << setting->a;
        EXPECT_EQ(left.spotAngle, r.angle);
        EXPECT_EQ(left.range, r.range);
        EXPECT_EQ(left.intensity, r.intensity);
        EXPECT_EQ(IconShown("lowBeamIcon"), r.lowIcon);
        EXPECT_EQ(IconShown("highBeamIcon"), r.highIcon);
    }
    EXPECT_EQ(setting->a, 1);
    EXPECT_EQ(setting->lowBheem->sprite, &off);
    EXPECT_EQ(setting->highBheem->sprite, &off);
}

// Night reaches the street lamps and the traffic in both passes, but the bus's lamps only if
// isAutoLights is set.
TEST_F(Lights, NightSwitchesStreetLightsAndTrafficButOnlyAutomaticBusLights) {
    for (bool automatic : {false, true}) {
        StartComfort();
        Helper().isAutoLights = automatic;
        sky->SetHour(21.5f);
        EXPECT_TRUE(BusSetting::lights);
        EXPECT_TRUE(streetLamps->activeSelf());
        EXPECT_TRUE(traffic->headlights()) << "traffic switched on later takes the night too";
        EXPECT_EQ(Helper().lights->activeSelf(), automatic);
        EXPECT_EQ(Vehicle().lowBeam, automatic);
        EXPECT_EQ(setting->a, 1) << "the switch does not move";
        // Both passes run inside one test, so the scene is taken down by hand. The statics and the
        // fixture's lists would otherwise carry the first pass into the second.
        engine.DestroyAllObjects();
        BusSetting::ResetShared();
        buses.clear();
        starts.clear();
    }
}

// Day puts the lamps out even though the switch still stands at low beam, 2. The next press
// therefore goes on to 3 and must light them again, not merely move the switch.
TEST_F(Lights, NightThenDayLeavesTheSwitchWhereThePlayerLeftIt) {
    StartComfort();
    Helper().isAutoLights = true;
    setting->LightSwitch();  // low beam
    sky->SetHour(21.5f);
    sky->SetHour(9.0f);
    EXPECT_FALSE(BusSetting::lights);
    EXPECT_FALSE(streetLamps->activeSelf());
    EXPECT_FALSE(Helper().lights->activeSelf());
    EXPECT_FALSE(Vehicle().lowBeam);
    setting->LightSwitch();  // from low beam on to high beam, and it lights the road
    EXPECT_EQ(setting->a, 3);
    EXPECT_TRUE(Helper().lights->activeSelf());
    EXPECT_EQ(Helper().leftLight->range, 100);
}

// The hour is given at the start and does not change afterwards, so the lights cannot depend on
// seeing a change from day to night.
TEST_F(Lights, ALevelStartingAtNightHasItsLightsOn) {
    StartComfort(22);
    EXPECT_TRUE(BusSetting::lights);
    EXPECT_TRUE(streetLamps->activeSelf());
}

TEST_F(Lights, TheWiperStepsOneTwoOffAndStopsAtTheEndOfItsSweep) {
    StartComfort();
    setting->WiperOnOff();
    EXPECT_EQ(setting->WiperText->text, "Wiper 1");
    EXPECT_EQ(wiper->speed, 1);
    EXPECT_TRUE(wiper->enabled());
    EXPECT_TRUE(IconShown("wiperIcon"));
    setting->WiperOnOff();
    EXPECT_EQ(setting->WiperText->text, "Wiper 2");
    EXPECT_EQ(wiper->speed, 2);
    Advance(0.2);  // part of the way through a sweep (0.5 s at speed 2)
    // Switching off clears the flag, the text and the icon at once, but the blade is 0.2 s into a
    // 0.5 s sweep. The remaining 0.3 s falls within the 0.4 s advanced below, after which the
    // wiper disables itself.
    setting->WiperOnOff();
    EXPECT_EQ(setting->WiperText->text, "Wiper Off");
    EXPECT_FALSE(BusSetting::isWiper);
    EXPECT_FALSE(IconShown("wiperIcon"));
    EXPECT_TRUE(wiper->enabled()) << "the sweep under way finishes";
    Advance(0.4);
    EXPECT_FALSE(wiper->enabled());
}

// The picture shows the mode now in force, while the saved word and the icon name the one that
// comes next. Eco stores "Power", Power stores "Normal" and Normal stores "Eco", which closes the
// circle.
TEST_F(Lights, DriveModesMoveTheShiftPointsAndStoreTheNextMode) {
    StartComfort();
    struct Row {
        void (*press)(BusSetting&);
        float up, down;
        const Sprite* picture;
        const char* stored;
        const char* icon;
    } rows[] = {{[](BusSetting& s) { s.EcoMode(); }, 4000, 2500, &eco, "Power", "powerIcon"},
                {[](BusSetting& s) { s.NormalMode(); }, 5000, 3500, &normal, "Eco", "ecoIcon"},
                {[](BusSetting& s) { s.PowerMode(); }, 6000, 4000, &power, "Normal", "normalIcon"}};
    for (const Row& r : rows) {
        r.press(*setting);
        EXPECT_EQ(Vehicle().shiftUpRpm, r.up) << r.stored;
        EXPECT_EQ(Vehicle().shiftDownRpm, r.down);
        EXPECT_EQ(setting->driveModeImage->sprite, r.picture);
        EXPECT_EQ(save->ReadString(keys::kDriveMode), r.stored);
        EXPECT_TRUE(IconShown(r.icon));
    }
    save->WriteString(keys::kDriveMode, "Sport");
    setting->DriveModeChange();
    EXPECT_EQ(save->ReadString(keys::kDriveMode), "Sport") << "an unknown mode does nothing";
}

TEST_F(Lights, RainCoversTheWindscreenInTenSecondsAndTheWiperClearsItInFive) {
    StartComfort();
    sky->ChangeWeather(kRainWeather, true);
    Helper().DropActive();  // a second report keeps one loop
    // Drops grow by 0.1 a second, and the extra 0.05 s keeps the reading clear of the step itself.
    // Two loops running together would give 0.2 here.
    Advance(1.05);
    EXPECT_NEAR(Drops(), 0.1f, 1e-5f);
    Advance(9);
    EXPECT_NEAR(Drops(), 1.0f, 1e-5f);
    setting->WiperOnOff();
    // The wiper takes off 0.2 a second, twice what the rain adds, so a full windscreen is clear
    // after five seconds.
    Advance(5);
    EXPECT_NEAR(Drops(), 0.0f, 1e-5f);
    Advance(5);
    EXPECT_EQ(Drops(), 0.0f) << "no drops build while the wiper runs";
}

// The end of the rain clears the drops at the wiper's rate: 0.5 falls to 0.3 in the first second.
TEST_F(Lights, WhenTheRainEndsTheDropsClearWithTheWiperOff) {
    StartComfort();
    sky->ChangeWeather(kStormWeather, true);  // a storm rains too
    Advance(5.05);
    EXPECT_NEAR(Drops(), 0.5f, 1e-5f);
    sky->ChangeWeather(kClearWeather, true);
    EXPECT_FALSE(BusSettingHelper::isRain);
    Advance(1.02);
    EXPECT_NEAR(Drops(), 0.3f, 1e-5f);
    // Two more steps of 0.2 would take 0.3 to -0.1, so this also checks that the drops stop at 0.
    Advance(2);
    EXPECT_NEAR(Drops(), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace bus::test
