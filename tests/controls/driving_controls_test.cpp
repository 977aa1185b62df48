// The cab on the shipped scene: cruise control and its rule in the vehicle's input step, the
// handbrake, the gearbox modes, the settings panel, the horn, the engine reminder, the camera's
// map-canvas rule and the shared flags at a level start.
#include <gtest/gtest.h>

#include "controls/cab_fixture.h"
#include "controls/cab_rules.h"
#include "level/bus_setting_helper.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/world/vehicle_camera.h"

namespace bus::test {
namespace {

using DrivingControls = CabScene;

// Takes a pointer to member, so a test names the icon by its field and not by a string. An icon
// that is null counts as hidden, so a false result does not prove that the icon exists.
bool IconShown(const BusSetting& s, GameObject* BusSettingHelper::*icon) {
    GameObject* o = s.busSettingHelper->*icon;
    return o && o->activeSelf();
}

// Calls CruiseRule by hand instead of running vehicle steps, so the throttle and the cap can be
// read between one call and the next. The two speeds run through the same sequence: cruise on,
// rule holds, pedal down, pedal up, cruise off.
TEST_F(DrivingControls, CruiseTakesTheSpeedTruncatedAndItsRuleHoldsHalfThrottleUntilThePedal) {
    Start();
    const float own = BusSetting::busMaxSpeedOrignal;
    // Both caps used below, 57 and 0, must lie under the bus's own top speed; otherwise a restored
    // top speed could not be told from a cap still in place.
    ASSERT_GT(own, 60);
    struct Case {
        float speed;
        int cruise;
    };
    // 57.9 must give 57, where rounding would give 58. 0.4 gives 0, which is still a valid cruise
    // speed: the flag is on and the cap is 0, so 0 cannot stand for "cruise off".
    for (const Case c : {Case{57.9f, 57}, Case{0.4f, 0}}) {
        vc->speedKmh = c.speed;  // read at once by the button, before the next step measures it
        s->CriuseControl();
        ASSERT_TRUE(BusSetting::isCriuseControl);
        EXPECT_EQ(BusSetting::criuseSpeed, c.cruise);
        EXPECT_FLOAT_EQ(vc->topSpeed, static_cast<float>(c.cruise));
        EXPECT_EQ(s->criuseImage->sprite, s->criuseOnSprite);
        EXPECT_EQ(s->criuseControlText->text, "On");
        EXPECT_TRUE(IconShown(*s, &BusSettingHelper::criuseControlIcon));

        // The rule's memory between calls. It has to be the same object for the whole case,
        // because it is what lets the rule tell the throttle it wrote itself from one the player
        // gives; a new case starts with a fresh one.
        CruiseMemory held;
        vc->throttleInput = 0;
        CruiseRule(*vc, held);
        EXPECT_FLOAT_EQ(vc->throttleInput, kCruiseThrottle);
        // The throttle still reads kCruiseThrottle from the call before. Taken for the pedal, it
        // would lift the cap to the bus's own top speed.
        CruiseRule(*vc, held);  // its own half throttle is not the pedal
        EXPECT_FLOAT_EQ(vc->topSpeed, static_cast<float>(c.cruise));
        vc->throttleInput = 0.7f;  // the pedal takes over and lifts the cap while it is down
        CruiseRule(*vc, held);
        EXPECT_FLOAT_EQ(vc->throttleInput, 0.7f);
        EXPECT_FLOAT_EQ(vc->topSpeed, own);
        // With the pedal back at 0 the rule takes over again, so the cap returns from the bus's
        // own speed to the cruise speed without another press of the button.
        vc->throttleInput = 0;
        CruiseRule(*vc, held);
        EXPECT_FLOAT_EQ(vc->topSpeed, static_cast<float>(c.cruise));

        s->CriuseControl();  // off: the cap goes, and the rule lets go of the throttle it held
        EXPECT_FALSE(BusSetting::isCriuseControl);
        EXPECT_FLOAT_EQ(vc->topSpeed, own);
        EXPECT_EQ(s->criuseControlText->text, "Off");
        // The last call made with cruise on left the rule holding the throttle. One more call with
        // the same memory must bring it to 0, or the bus would go on driving itself after cruise
        // is off.
        CruiseRule(*vc, held);
        EXPECT_FLOAT_EQ(vc->throttleInput, 0);
    }
}

// The same rule over real vehicle steps: first the speed is held with no pedal, then the pedal
// overrides it.
TEST_F(DrivingControls, CruiseKeepsTheMovingBusAtItsSpeedWithThePedalUp) {
    Start();
    DriveUpTo(36);
    s->CriuseControl();
    const int cruise = BusSetting::criuseSpeed;
    // The speed is truncated, so a bus that has reached at least 36 km/h cannot give a cruise
    // speed below 36.
    ASSERT_GE(cruise, 36);
    // With the pedal at 0, whatever keeps the bus moving for the next ten seconds comes from the
    // cruise rule.
    vc->throttleInput = 0;
    Advance(10);
    // The band is uneven: the cap limits the top closely, while half throttle may settle a little
    // lower. For a cruise speed of 36 it runs from 33 to 36.5.
    EXPECT_LE(vc->speedKmh, static_cast<float>(cruise) + 0.5f);
    EXPECT_GE(vc->speedKmh, static_cast<float>(cruise) - 3.0f) << "half throttle holds the speed";

    vc->throttleInput = 1;  // overtaking: the pedal passes the cruise speed
    Advance(4);
    // More than 3 km/h over is well outside the band above, so a passing result means the cap was
    // lifted and not just overshot.
    EXPECT_GT(vc->speedKmh, static_cast<float>(cruise) + 3.0f);
}

// HandBrake is one toggle for both directions. Cruise is switched on first, so that the press has
// something to clear.
TEST_F(DrivingControls, HandbrakeStopsTheBusSwitchesCruiseOffAndReleasingLeavesItOff) {
    Start();
    DriveUpTo(30);
    s->CriuseControl();
    ASSERT_TRUE(BusSetting::isCriuseControl);

    // These checks follow the press with no frame between, so the flag, the cap, the picture and
    // the icon must all change inside the call itself.
    s->HandBrake();
    EXPECT_TRUE(BusSetting::brake);
    EXPECT_FALSE(BusSetting::isCriuseControl);
    EXPECT_FLOAT_EQ(vc->topSpeed, BusSetting::busMaxSpeedOrignal) << "the bus's own top speed is back";
    EXPECT_EQ(s->handBrakeImage->sprite, s->pressHandBrake);
    EXPECT_TRUE(IconShown(*s, &BusSettingHelper::handbrakeIcon));
    // Time is needed here, since handbrakeInput and the speed change in the vehicle's own steps
    // and not in the button.
    Advance(6);
    EXPECT_FLOAT_EQ(vc->handbrakeInput, 1) << "the rule holds it whatever the input scheme gave";
    EXPECT_LT(vc->speedKmh, 1);

    // The second press gives back the handbrake alone. Restoring cruise as well would make the bus
    // pull away without the player asking for it.
    s->HandBrake();
    EXPECT_FALSE(BusSetting::brake);
    EXPECT_FALSE(BusSetting::isCriuseControl);
    EXPECT_EQ(s->handBrakeImage->sprite, s->unPressHandBrake);
    EXPECT_FALSE(IconShown(*s, &BusSettingHelper::handbrakeIcon));
    // Lets the vehicle's input step run with the flag cleared, so the held value of 1 is dropped.
    Frames(2);
    EXPECT_FLOAT_EQ(vc->handbrakeInput, 0);
}

// Choosing a gearbox mode also resets cruise, in both directions. ManualGear must clear the flag,
// the cap, the picture and the icon together; a cap left behind would hold the bus at 40 with
// nothing on the screen to explain it.
TEST_F(DrivingControls, ManualGearboxClearsCruiseFullyAndRefusesIt) {
    Start();
    vc->speedKmh = 40;
    s->CriuseControl();
    s->ManualGear();
    EXPECT_FALSE(VehicleInputSettings::Instance().automaticGear);
    EXPECT_FALSE(BusSetting::isCriuseControl);
    EXPECT_FLOAT_EQ(vc->topSpeed, BusSetting::busMaxSpeedOrignal);
    EXPECT_EQ(s->criuseImage->sprite, s->criuseOffSprite);
    EXPECT_FALSE(IconShown(*s, &BusSettingHelper::criuseControlIcon));
    // The cruise button and the gear shifter trade places, and the settings buttons swap their
    // active and inactive pictures.
    EXPECT_FALSE(s->CriuseButton->activeSelf());
    EXPECT_TRUE(s->GrearButton->activeSelf());
    EXPECT_EQ(s->manualGearButton->sprite, s->activeSprite);
    EXPECT_EQ(s->autoGearButtonSetting->sprite, s->deActiveSprite);

    s->CriuseControl();
    EXPECT_FALSE(BusSetting::isCriuseControl) << "no cruise control with a manual gearbox";

    s->AutoGear();
    EXPECT_TRUE(VehicleInputSettings::Instance().automaticGear);
    EXPECT_FALSE(s->GrearButton->activeSelf());
    EXPECT_TRUE(s->gearAutoButtons->activeSelf());
    EXPECT_EQ(s->autoGearButtonSetting->sprite, s->activeSprite);

    // AutoGear has just made cruise available again, so this press takes effect and gives the next
    // call a cruise to clear.
    vc->speedKmh = 30;
    s->CriuseControl();
    s->AutoGear();  // chosen again while cruise is on: the button says off, and so it is
    EXPECT_FALSE(BusSetting::isCriuseControl);
    EXPECT_EQ(s->criuseControlText->text, "Off");
}

// A gear button starts a change and does not set the gear at once: neutral ends immediately,
// gearChanging is raised, and the gear number follows within half a second. In that number -1 is
// reverse and 0 is first.
TEST_F(DrivingControls, GearButtonsShiftThroughTheVehiclesGearChange) {
    Start();
    vc->neutral = true;
    s->GearR();
    EXPECT_TRUE(vc->gearChanging);
    EXPECT_FALSE(vc->neutral);
    Advance(0.5);
    EXPECT_EQ(vc->gear, -1);
    s->GearD();
    Advance(0.5);
    EXPECT_EQ(vc->gear, 0);
    EXPECT_TRUE(vc->semiAutomatic);
}

// The label counts from 1 while vc->gear counts from 0, so gear 0 reads "1", gear 2 reads "3" and
// gear -1 reads "R". The label shows the gear asked for at once; the vehicle reaches it later.
TEST_F(DrivingControls, ManualShifterStepsThroughTheGearsDownToReverse) {
    Start();
    s->ManualGear();
    ASSERT_EQ(vc->gear, 0);
    EXPECT_EQ(s->gearText->text, "1");
    s->GearUp();
    s->GearUp();  // pressed again while the first change is under way: on to third
    EXPECT_EQ(s->gearText->text, "3");
    Advance(0.5);
    EXPECT_EQ(vc->gear, 2);
    // From third, three presses go 2, 1, 0, -1. The other two must change nothing.
    for (int i = 0; i < 5; ++i) s->GearDown();
    EXPECT_EQ(s->gearText->text, "R") << "reverse is below first, and nothing below it";
    Advance(0.5);
    EXPECT_EQ(vc->gear, -1);
    // More presses than there are gears, so the result rests on the upper limit and not on the
    // count of presses.
    for (int i = 0; i < 20; ++i) s->GearUp();
    Advance(0.5);
    EXPECT_EQ(vc->gear, vc->gearCount - 1) << "nothing above the top gear";
}

// Opening the panel reads the saved choices and the vehicle's present values, so these are written
// before ControlsOn. Changes made in the panel act at once and do not wait for OK.
TEST_F(DrivingControls, SettingsPanelPausesMarksTheChoicesAndResumes) {
    Start();
    save->WriteString(keys::kSound, keys::kOn);
    save->WriteString(keys::kQuality, keys::kLow);
    vc->counterSteer = 0.3f;
    s->ControlsOn();
    EXPECT_TRUE(s->ControlsPanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_FALSE(s->Maps->activeSelf());
    EXPECT_EQ(s->soundOnButton->sprite, s->activeSprite);
    EXPECT_EQ(s->lowQualityButton->sprite, s->activeSprite);
    EXPECT_EQ(s->highQualityButton->sprite, s->deActiveSprite);
    // The slider starts from the vehicle's counterSteer; further down, moving the slider writes
    // the value back.
    EXPECT_FLOAT_EQ(s->sensivitySlider->value(), 0.3f);
    EXPECT_TRUE(s->buttons->activeSelf());
    EXPECT_FALSE(s->tilt->activeSelf());
    const double frozenAt = engine.time().gameTime;
    // Frames still run while the time scale is 0, so the panel can respond, but game time does not
    // move.
    Frames(30);
    EXPECT_EQ(engine.time().gameTime, frozenAt) << "the game waits while the panel is open";

    s->sensivitySlider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(vc->counterSteer, 0.8f);
    s->Steering();
    EXPECT_EQ(VehicleInputSettings::Instance().inputScheme, InputScheme::SteeringWheel);
    EXPECT_TRUE(s->steering->activeSelf());
    EXPECT_FALSE(s->buttons->activeSelf());
    // A quality choice has two effects: the engine's level changes now, and the saved word
    // replaces the "Low" written above.
    s->HighQuality();
    EXPECT_EQ(engine.system().qualityLevel, 4);
    EXPECT_EQ(save->ReadString(keys::kQuality), "High");
    s->SoundOff();
    EXPECT_TRUE(AudioMixer::Of(engine).paused());
    EXPECT_EQ(s->soundOffButton->sprite, s->activeSprite);

    s->SettingOK();
    EXPECT_FALSE(s->ControlsPanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_TRUE(s->Maps->activeSelf());
    s->SoundON();
    EXPECT_FALSE(AudioMixer::Of(engine).paused());
}

// SettingOK sets the time scale back to 1. If the panel opened over a game that something else had
// stopped, closing it would set that game running behind its own panel.
TEST_F(DrivingControls, SettingsPanelDoesNotOpenOverAStoppedGame) {
    Start();
    engine.time().timeScale = 0;  // results, the garage or the empty-tank panel
    s->ControlsOn();
    EXPECT_FALSE(s->ControlsPanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 0);
}

// The flags are static members of BusSetting and outlive a level, so they are set here before
// Start, which has to clear them.
TEST_F(DrivingControls, ALevelStartsWithCruiseOffAndTheHandbrakeReleased) {
    BusSetting::brake = true;  // left by the last level
    BusSetting::isCriuseControl = true;
    BusSetting::criuseSpeed = 0;
    Start();
    EXPECT_FALSE(BusSetting::brake);
    EXPECT_FALSE(BusSetting::isCriuseControl);
    EXPECT_EQ(s->handBrakeImage->sprite, s->unPressHandBrake);
    EXPECT_EQ(s->criuseImage->sprite, s->criuseOffSprite);
    // Driving proves more than the flags do: a leftover cruise speed of 0 or a held handbrake
    // would keep the bus from reaching 15.
    DriveUpTo(15);
    EXPECT_GE(vc->speedKmh, 15) << "no cap of 0 km/h and no handbrake held";
}

// The bus's own top speed is kept in a static that must not pick up a cruise cap. The local copy
// is taken first, so the test can still notice if pausing or resuming overwrites that static with
// 0.
TEST_F(DrivingControls, PauseSwitchesCruiseOffSoResumeKeepsTheModelsTopSpeed) {
    Start();
    const float own = BusSetting::busMaxSpeedOrignal;
    vc->speedKmh = 0;
    s->CriuseControl();  // at a standstill: a cap of 0
    s->Pause();
    EXPECT_FALSE(BusSetting::isCriuseControl);
    s->Resume();
    EXPECT_FLOAT_EQ(BusSetting::busMaxSpeedOrignal, own);
    EXPECT_FLOAT_EQ(vc->topSpeed, own);
}

TEST_F(DrivingControls, EngineReminderShowsForFourSecondsAndTheEngineButtonStartsIt) {
    Start();
    vc->StopEngine();
    // The reminder is a sequence spread over game time, so its message appears at once and goes
    // only as Advance moves the clock.
    s->StartSequence(&BusSetting::waitForSwitchEngineMsg);
    EXPECT_EQ(s->msgTextFine->text, "TURN ON ENGINE");
    EXPECT_TRUE(s->msgPanelFine->activeSelf());
    EXPECT_TRUE(s->engineStartButton->activeSelf());
    // Just past the four seconds. The message has its own time limit, while the button depends on
    // the engine.
    Advance(4.1);
    EXPECT_FALSE(s->msgPanelFine->activeSelf());
    EXPECT_TRUE(s->engineStartButton->activeSelf()) << "the control stays until the engine runs";

    // Dry now (an empty tank stops the game, so no time passes from here on).
    vc->fuelLevel = 0;
    s->StartEngineClick();
    EXPECT_FALSE(vc->engineRunning) << "a dry tank does not fire";
    EXPECT_TRUE(s->engineStartButton->activeSelf());
    // With fuel back, the same click starts the engine directly; no frame is needed between the
    // press and the result.
    vc->fuelLevel = 50;
    s->StartEngineClick();
    EXPECT_TRUE(vc->engineRunning);
    EXPECT_FALSE(s->engineStartButton->activeSelf());
}

// HornOn does two things: it starts the sound and casts a ray ahead, writing the name of a traffic
// car it meets to the log. The log is therefore what the test reads.
TEST_F(DrivingControls, HornSoundsWhileHeldAndNamesTheTrafficCarItsRayMeets) {
    Start();
    auto* horn = s->Bus->GetComponent<AudioSource>();
    ASSERT_NE(horn, nullptr);
    s->HornOn();
    EXPECT_TRUE(horn->isPlaying());
    EXPECT_FALSE(engine.log().Contains("Traffic car")) << "nothing ahead";
    s->HornOff();
    EXPECT_FALSE(horn->isPlaying());

    // A car 20 m ahead on the traffic layer, and a wall on another layer nearer still.
    const Vec3 ahead = s->Bus->position() + s->Bus->forward() * 20.0f;
    GameObject* car = engine.CreateObject("Traffic car");
    car->SetLayer(8);
    car->SetPosition(ahead);
    car->AddComponent<Collider>()->size = {2, 1, 4};
    // At 12 m the wall stands between the bus and the car at 20 m. A ray that took notice of its
    // layer would stop there and miss the car.
    GameObject* wall = engine.CreateObject("Wall");
    wall->SetLayer(12);
    wall->SetPosition(s->Bus->position() + s->Bus->forward() * 12.0f);
    wall->AddComponent<Collider>()->size = {2, 1, 1};
    // The new objects are brought into the scene and given a frame before the horn is pressed, so
    // the ray has something to meet.
    engine.FlushCreated();
    Frames(1);
    s->HornOn();
    EXPECT_TRUE(engine.log().Contains("Traffic car"));
    EXPECT_FALSE(engine.log().Contains("Wall"));
}

// The views run in one chain and their order matters. UpPoint follows FirstPerson and so expects
// hidden, while DownPoint follows Chase and so expects shown.
TEST_F(DrivingControls, FirstPersonViewHidesTheMapCanvasAndTheFlatDashboard) {
    Start();
    struct Case {
        CameraView view;
        bool shown;
    };
    // The bus's own camera points change nothing: they keep what the view before left.
    const Case cases[] = {{CameraView::FirstPerson, false}, {CameraView::UpPoint, false}, {CameraView::Chase, true},
                          {CameraView::DownPoint, true},    {CameraView::FirstPerson, false}, {CameraView::Top, true}};
    for (const Case& c : cases) {
        s->driveCamera->SetView(c.view);
        if (s->driveCamera->view() != c.view) continue;  // a view this bus does not offer
        EXPECT_EQ(s->mapsCanvas->activeSelf(), c.shown) << static_cast<int>(c.view);
        EXPECT_EQ(s->mainDashboard->activeSelf(), c.shown) << static_cast<int>(c.view);
        // The map icon is the reverse of the canvas: it shows just while the canvas is hidden.
        EXPECT_EQ(IconShown(*s, &BusSettingHelper::mapIcon), !c.shown) << static_cast<int>(c.view);
    }
}

}  // namespace
}  // namespace bus::test
