// The flat dashboard on the shipped scene: the speed text, the gear letter and lamps, the fuel
// lamp, the indicators and hazard with their blinking and tick, the touch-scheme list, and the
// bus's own letter and lamps while the driver's seat hides the flat dashboard.
#include <gtest/gtest.h>

#include "controls/cab_fixture.h"
#include "controls/dashboard_display.h"
#include "level/bus_setting_helper.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_scene_manager.h"

namespace bus::test {
namespace {

// Sets the vehicle's speed, gear, fuel and indicator by hand and reads back what the flat
// dashboard and the bus's own one show. Every test begins with StartDashboard, which loads the
// scene and finds the display; until then s, vc and d are null. A refresh is brought about in one
// of two ways: calling WaitForActiveDisplay shows the values just written before the simulation
// can change them, while Advance lets at least one refresh of 0.3 s and the blinking sequences run
// as they do in play.
class Dashboard : public CabScene {
protected:
    DashboardDisplay* d = nullptr;

    void StartDashboard() {
        Start();
        d = engine.FindFirstActive<DashboardDisplay>();
        ASSERT_NE(d, nullptr);
    }
    // The member pointer selects which lamp of the bus to look at. A lamp that is not set counts
    // as dark, and activeSelf ignores whether a parent object is hidden.
    bool Icon(GameObject* BusSettingHelper::*icon) const {
        GameObject* o = s->busSettingHelper->*icon;
        return o && o->activeSelf();
    }
    bool Green(const Image* lamp) const { return lamp->color.r == 0 && lamp->color.g == 1; }
};

TEST_F(Dashboard, SpeedIsAWholeNumberOverKmh) {
    StartDashboard();
    struct Case {
        float kmh;
        const char* shown;
    };
    // 46.5 must give 47, so halves round up and not to the nearest even number; 99.49 stays at 99.
    for (const Case c : {Case{47.6f, "48\nKMH"}, Case{0.2f, "0\nKMH"}, Case{46.5f, "47\nKMH"}, Case{99.49f, "99\nKMH"}}) {
        vc->speedKmh = c.kmh;
        d->WaitForActiveDisplay();
        EXPECT_EQ(d->KMHLabel->text, c.shown) << c.kmh;
    }
    VehicleInputSettings::Instance().speedUnit = SpeedUnit::Mph;
    vc->speedKmh = 80;
    d->WaitForActiveDisplay();
    // 99 is left over from the last case above; the new speed of 80 must not reach the label.
    EXPECT_EQ(d->KMHLabel->text, "99\nKMH") << "with miles the label is left alone";
}

TEST_F(Dashboard, FollowsTheDrivingBusEveryThreeTenthsOfASecond) {
    StartDashboard();
    DriveUpTo(25);
    vc->throttleInput = 0.6f;
    // Just over one refresh period, so the label has been renewed at least once. It may still lag
    // by up to 0.3 s of driving, hence the tolerance of 2.5 km/h.
    Advance(0.31);
    // stoi stops at the line break, so "27\nKMH" reads as 27.
    const int shown = std::stoi(d->KMHLabel->text);
    EXPECT_NEAR(shown, vc->speedKmh, 2.5);
    // Without this a bus that never moved would pass, as 0 is close to 0.
    EXPECT_GE(shown, 20);
}

TEST_F(Dashboard, GearLetterIsNInNeutralAndWhileAGearChanges) {
    StartDashboard();
    struct Case {
        bool neutral;
        bool changing;
        int gear;
        const char* letter;
    };
    // Gears count from 0, so gear 0 is a forward gear and shows D. The last row has reverse
    // engaged in neutral: neutral wins.
    const Case cases[] = {{true, false, 0, "N"}, {false, true, 2, "N"}, {false, false, 0, "D"},
                          {false, false, 3, "D"}, {false, false, -1, "R"}, {true, false, -1, "N"}};
    for (const Case& c : cases) {
        vc->neutral = c.neutral;
        vc->gearChanging = c.changing;
        vc->gear = c.gear;
        vc->speedKmh = 30;  // moving forward does not matter while neutral or changing
        d->WaitForActiveDisplay();
        const std::string letter = c.letter;
        EXPECT_EQ(d->GearLabel->text, letter) << c.gear;
        EXPECT_EQ(s->busSettingHelper->gearText->text, letter) << "the bus's own letter";
        EXPECT_EQ(Green(d->NGear), letter == "N");
        EXPECT_EQ(Green(d->DGear), letter == "D");
        EXPECT_EQ(Green(d->RGear), letter == "R");
    }
}

TEST_F(Dashboard, FuelLampIsRedBelowTenUnits) {
    StartDashboard();
    struct Case {
        float fuel;
        float red;
    };
    // The limit itself is not low: 10.0 keeps the dim red of 0.1 and 9.9 lights the lamp.
    for (const Case c : {Case{9.9f, 1.0f}, Case{10.0f, 0.1f}, Case{0, 1.0f}, Case{80, 0.1f}}) {
        vc->fuelLevel = c.fuel;
        d->WaitForActiveDisplay();
        EXPECT_FLOAT_EQ(d->fuelIndicator->color.r, c.red) << c.fuel;
        EXPECT_FLOAT_EQ(d->fuelIndicator->color.a, 1);
    }
}

TEST_F(Dashboard, ParkLampFollowsTheHandbrake) {
    StartDashboard();
    // HandBrake switches over on each call: this one sets the brake and the next one releases it.
    s->HandBrake();
    Advance(0.35);
    EXPECT_EQ(d->Park->sprite, d->parkOn);
    EXPECT_TRUE(Icon(&BusSettingHelper::handbrakeIcon));
    s->HandBrake();
    Advance(0.35);
    EXPECT_EQ(d->Park->sprite, d->parkOff);
    EXPECT_FALSE(Icon(&BusSettingHelper::handbrakeIcon));
}

TEST_F(Dashboard, HazardOverridesTheRightIndicatorAndRestartsTheTick) {
    StartDashboard();
    vc->indicator = Indicator::Right;
    Advance(0.31);
    EXPECT_EQ(d->rightIndicator->sprite, d->rightIndicatorOn);
    EXPECT_TRUE(Icon(&BusSettingHelper::rightIcon));
    EXPECT_TRUE(d->indicatorSound->isPlaying());
    // The blinking began within the first 0.3 s and stays on for half a second. It has gone dark
    // by 0.8 s at the latest, and 0.81 s falls in the off half.
    Advance(0.5);
    EXPECT_EQ(d->rightIndicator->sprite, d->rightIndicatorOff) << "the off half";

    vc->indicator = Indicator::All;
    Advance(0.31);
    // The right indicator's own sequence has to end, or it would switch the same lamp as the
    // hazard's sequence, out of step with it.
    EXPECT_FALSE(d->IsSequenceRunning(&DashboardDisplay::RightIndicatorWait));
    EXPECT_TRUE(d->IsSequenceRunning(&DashboardDisplay::HazardWait));
    EXPECT_EQ(d->hazard->sprite, d->hazardOn);
    EXPECT_EQ(d->leftIndicator->sprite, d->leftIndicatorOn);
    EXPECT_EQ(d->rightIndicator->sprite, d->rightIndicatorOn);
    EXPECT_TRUE(Icon(&BusSettingHelper::hazardIcon));
    EXPECT_TRUE(d->indicatorSound->isPlaying());
    // A full second later the hazard is in its on half again: one period is 1 s.
    Advance(1.0);
    EXPECT_EQ(d->hazard->sprite, d->hazardOn);
}

TEST_F(Dashboard, SwitchingOffDuringAnOnHalfDarkensEverythingAtTheNextRefreshAndStopsTheTick) {
    StartDashboard();
    vc->indicator = Indicator::Left;
    Advance(0.31);
    ASSERT_EQ(d->leftIndicator->sprite, d->leftIndicatorOn);
    vc->indicator = Indicator::Off;
    Advance(0.31);
    EXPECT_EQ(d->leftIndicator->sprite, d->leftIndicatorOff);
    EXPECT_EQ(d->rightIndicator->sprite, d->rightIndicatorOff);
    EXPECT_EQ(d->hazard->sprite, d->hazardOff);
    EXPECT_FALSE(Icon(&BusSettingHelper::leftIcon));
    EXPECT_FALSE(d->indicatorSound->isPlaying());
    EXPECT_FALSE(d->IsSequenceRunning(&DashboardDisplay::LeftIndicatorWait));
    // Long enough for a sequence left running to switch the lamp on again.
    Advance(2);
    EXPECT_EQ(d->leftIndicator->sprite, d->leftIndicatorOff) << "and it stays dark";
}

TEST_F(Dashboard, BlinkingResumesAfterTheFirstPersonView) {
    StartDashboard();
    vc->indicator = Indicator::Right;
    Advance(0.31);
    ASSERT_TRUE(d->IsSequenceRunning(&DashboardDisplay::RightIndicatorWait));
    s->DeAcativeMapCanvas();  // the driver's seat hides the flat dashboard
    Advance(1);
    // The indicator has stayed on Right all along, so blinking and tick must be running again
    // without a new signal.
    s->ActiveMapCanvas();
    Advance(1.1);
    EXPECT_TRUE(d->IsSequenceRunning(&DashboardDisplay::RightIndicatorWait)) << "not frozen by a stale flag";
    EXPECT_TRUE(d->indicatorSound->isPlaying());
}

TEST_F(Dashboard, InTheDriversSeatTheBusesOwnGearLetterAndLampsKeepUp) {
    StartDashboard();
    s->DeAcativeMapCanvas();  // the flat dashboard is hidden; the bus's own one is what shows
    ASSERT_FALSE(s->mainDashboard->activeInHierarchy());
    vc->neutral = false;
    vc->gear = -1;
    vc->speedKmh = 0;
    vc->indicator = Indicator::Left;
    Advance(0.65);
    EXPECT_EQ(s->busSettingHelper->gearText->text, "R");
    bool lit = false, dark = false;
    // Twelve looks 0.1 s apart span 1.2 s, more than one blink period of 1 s, so both halves are
    // bound to be seen.
    for (int i = 0; i < 12; ++i) {
        Advance(0.1);
        (Icon(&BusSettingHelper::leftIcon) ? lit : dark) = true;
    }
    EXPECT_TRUE(lit && dark) << "the bus's left lamp blinks";
    EXPECT_TRUE(d->indicatorSound->isPlaying()) << "and the indicator ticks";
    vc->indicator = Indicator::Off;
    vc->gear = 1;
    Advance(2);  // the gearbox's shift out of reverse, then a refresh
    // While a gear is changing the letter would be N, so the check for D only counts once the
    // shift is over.
    ASSERT_FALSE(vc->gearChanging || vc->neutral);
    EXPECT_EQ(s->busSettingHelper->gearText->text, "D");
    EXPECT_FALSE(Icon(&BusSettingHelper::leftIcon));
}

TEST_F(Dashboard, TouchSchemeListIsOnlyForTheMobileController) {
    StartDashboard();
    struct Case {
        ControllerType type;
        bool interactable;
    };
    // Mobile comes again after Keyboard to show that a hidden list returns. No time passes between
    // setting and checking, so the change must take effect at once.
    const Case cases[] = {{ControllerType::Mobile, true},        {ControllerType::Custom, true},
                          {ControllerType::Keyboard, false},     {ControllerType::Mobile, true},
                          {ControllerType::SteeringWheel, false}, {ControllerType::GamepadClassic, false}};
    for (const Case& c : cases) {
        VehicleSceneManager::Instance().SetControllerType(c.type);
        EXPECT_EQ(d->mobileControllers->interactable, c.interactable) << static_cast<int>(c.type);
        EXPECT_EQ(d->mobileControllers->gameObject().activeSelf(), c.interactable) << static_cast<int>(c.type);
    }
    s->Tilt();  // the list shows the scheme in use, in the player's words
    EXPECT_EQ(d->mobileControllers->captionText(), "Tilt");
    s->Button();
    EXPECT_EQ(d->mobileControllers->value(), 0);
}

TEST_F(Dashboard, KeepsTheDisplayTypeTheVehicleManagerSets) {
    StartDashboard();
    VehicleSceneManager::Instance().SetDisplayType(DashboardDisplayType::TopButtonsOnly);
    // The manager and the display each have an enum of their own, and the setting must arrive as
    // the entry of the same name.
    EXPECT_EQ(d->displayType, DashboardDisplay::DisplayType::TopButtonsOnly);
    EXPECT_TRUE(engine.log().Contains("SetDisplay"));
}

TEST_F(Dashboard, TheSchemeListSpeaksThePlayersLanguage) {
    // Must be set before StartDashboard, which stores the language ahead of loading the scene.
    language = "German";
    StartDashboard();
    ASSERT_EQ(d->mobileControllers->options().size(), 3u);
    EXPECT_EQ(d->mobileControllers->options()[0], "Tasten");
    s->CriuseControl();
    EXPECT_NE(s->criuseControlText->text, "True");
    EXPECT_NE(s->criuseControlText->text, "On") << "the cruise state is in German too";
}

}  // namespace
}  // namespace bus::test
