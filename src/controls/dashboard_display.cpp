/*
 * Keeps the flat dashboard in step with the vehicle through one repeating refresh, which turns the
 * readings into label texts, lamp sprites and tints. The refresh only detects a change of
 * indicator state; the blinking runs in sequences that Indicators starts and stops, with the flags
 * recording which one is running. Each refresh also stores the active BusSettingHelper, and the
 * gear code and blink sequences use that shared pointer to show the same state on the bus's icons.
 * Notices from the scene manager are held only while the component is enabled.
 */
#include "controls/dashboard_display.h"

#include <cmath>
#include <cstdio>

#include "controls/label_wording.h"
#include "level/bus_setting_helper.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_dashboard_readings.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"

namespace bus {

namespace {

constexpr Color kSelected{0, 1, 0, 1};
constexpr Color kUnselected{1, 1, 1, 1};
constexpr Color kFuelLow{1, 0, 0, 1};
constexpr Color kFuelDark{0.1f, 0, 0, 1};

void Picture(Image* image, const Sprite* sprite) {
    if (image) image->sprite = sprite;
}

void Tint(Image* image, Color color) {
    if (image) image->color = color;
}

}  // namespace

void DashboardDisplay::Describe(ClassBuilder<DashboardDisplay>& b) {
    b.Field("KMHLabel", &DashboardDisplay::KMHLabel)
        .Field("GearLabel", &DashboardDisplay::GearLabel)
        .Field("Park", &DashboardDisplay::Park)
        .Field("leftIndicator", &DashboardDisplay::leftIndicator)
        .Field("rightIndicator", &DashboardDisplay::rightIndicator)
        .Field("hazard", &DashboardDisplay::hazard)
        .Field("fuelIndicator", &DashboardDisplay::fuelIndicator)
        .Field("DGear", &DashboardDisplay::DGear)
        .Field("RGear", &DashboardDisplay::RGear)
        .Field("NGear", &DashboardDisplay::NGear)
        .Field("indicatorSound", &DashboardDisplay::indicatorSound)
        .Field("ishazard", &DashboardDisplay::ishazard)
        .Field("isRightIndicator", &DashboardDisplay::isRightIndicator)
        .Field("isLeftIndicator", &DashboardDisplay::isLeftIndicator)
        .Field("isIndicator", &DashboardDisplay::isIndicator)
        .Op("WaitForActiveDisplay", &DashboardDisplay::WaitForActiveDisplay)
        .Op("CheckController", &DashboardDisplay::CheckController)
        .Seq("HazardWait", &DashboardDisplay::HazardWait)
        .Seq("RightIndicatorWait", &DashboardDisplay::RightIndicatorWait)
        .Seq("LeftIndicatorWait", &DashboardDisplay::LeftIndicatorWait);
}

void DashboardDisplay::OnCreated() {
    ishazard = isRightIndicator = isLeftIndicator = false;
    readings_ = gameObject().GetComponent<VehicleDashboardReadings>();
    // Without readings the component switches itself off; OnEnabled and the refresh still test the
    // pointer themselves.
    if (!readings_) SetEnabled(false);
}

void DashboardDisplay::OnEnabled() {
    if (!readings_) return;
    // Hiding the dashboard (the first-person view) ended the blinking: start clean, so the next
    // refresh blinks again or clears the lamps left on.
    ishazard = isRightIndicator = isLeftIndicator = false;
    isIndicator = true;
    VehicleSceneManager& manager = VehicleSceneManager::Instance();
    controllerNotice_ = manager.controllerChanged.Add([this] { CheckController(); });
    displayNotice_ = manager.displayTypeChanged.Add(
        [this](DashboardDisplayType type) { SetDisplayType(static_cast<DisplayType>(type)); });
    engine().log().Write("Enable Call");
    // The first refresh comes after one second, the next ones at 1.3, 1.6 and so on.
    InvokeRepeating(&DashboardDisplay::WaitForActiveDisplay, 1.0, kRefreshSeconds);
}

void DashboardDisplay::OnDisabled() {
    VehicleSceneManager& manager = VehicleSceneManager::Instance();
    // Zero means no subscription, as when OnEnabled left early for want of readings; clearing both
    // ids below keeps a second call from removing them again.
    if (controllerNotice_) manager.controllerChanged.Remove(controllerNotice_);
    if (displayNotice_) manager.displayTypeChanged.Remove(displayNotice_);
    controllerNotice_ = displayNotice_ = 0;
    if (indicatorSound) indicatorSound->Stop();
}

void DashboardDisplay::OnSceneStart() {
    if (mobileControllers) {
        // The schemes in the player's language, in the order of the vehicle settings' schemes.
        mobileControllers->ClearOptions();
        // The position in this list is the scheme's number, since CheckController casts
        // inputScheme to an index, so a new scheme needs the same place in both.
        for (const char* id : {"settings.buttons", "settings.steering", "settings.tilt"})
            mobileControllers->AddOption(LabelWording(engine(), id));
    }
    // Must follow the filling of the list: on an empty one the size test in CheckController turns
    // down every scheme.
    CheckController();
    isIndicator = true;
}

void DashboardDisplay::SetDisplayType(DisplayType type) {
    displayType = type;
    engine().log().Write("SetDisplay");
}

void DashboardDisplay::CheckController() {
    if (!settings_) settings_ = &VehicleInputSettings::Instance();
    if (!mobileControllers) return;
    switch (settings_->controllerType) {
        case ControllerType::Keyboard:
        case ControllerType::GamepadStandard:
        case ControllerType::GamepadClassic:
        case ControllerType::SteeringWheel: mobileControllers->interactable = false; break;
        case ControllerType::Mobile: mobileControllers->interactable = true; break;
        // Custom leaves the flag as it was, so the list stays shown or hidden as before.
        case ControllerType::Custom: break;
    }
    // Off the touch controller the list is no choice of the player's: it is not shown at all.
    mobileControllers->gameObject().SetActive(mobileControllers->interactable);
    // It shows the scheme in use, whoever chose it (the settings panel raises the same notice).
    const int scheme = static_cast<int>(settings_->inputScheme);
    // With three options, schemes 0 to 2 are selected and a higher number leaves the list alone.
    // Setting the value without a notice keeps this update from being handled as a choice by the
    // player.
    if (scheme < static_cast<int>(mobileControllers->options().size())) mobileControllers->SetValueWithoutNotify(scheme);
}

void DashboardDisplay::WaitForActiveDisplay() {
    VehicleController* vehicle = VehicleSceneManager::Instance().activePlayerVehicle();
    // With no player vehicle nothing is refreshed: the texts stay, and a blink already running
    // goes on.
    if (!vehicle || !readings_) return;
    if (!settings_) settings_ = &VehicleInputSettings::Instance();
    // Once a refresh: a walk of the scene, and the driven bus can only change while paused.
    helper_ = engine().FindFirstActive<BusSettingHelper>();

    // A speed of 49.5 reads 50 and 49.4 reads 49; in a unit other than km/h the label is left
    // untouched.
    if (KMHLabel && settings_->speedUnit == SpeedUnit::Kmh) {
        char text[32];
        std::snprintf(text, sizeof text, "%ld\nKMH", std::lround(readings_->speed()));  // halves away from 0
        KMHLabel->text = text;
    }
    Gear();
    if (Park) {
        if (readings_->park()) {
            Picture(Park, parkOn);
            if (helper_) helper_->HandBrakeIconActive();
        } else {
            Picture(Park, parkOff);
            if (helper_) helper_->HandBrakeIconDeactive();
        }
    }
    // The comparison is strict: 9.9 units turn the lamp red, exactly 10 leave it dark.
    Tint(fuelIndicator, vehicle->fuelLevel < kLowFuel ? kFuelLow : kFuelDark);
    if (leftIndicator && rightIndicator) Indicators();
}

void DashboardDisplay::Gear() {
    if (!GearLabel) return;
    BusSettingHelper* helper = helper_;
    // Tested before the direction, so a gear change under way shows N even while the bus rolls
    // forward; D or R returns with the first refresh after it.
    if (readings_->neutral() || readings_->changingGear()) {
        GearLabel->text = "N";
        Tint(NGear, kSelected);
        Tint(DGear, kUnselected);
        Tint(RGear, kUnselected);
        if (helper) helper->NGear();
        return;
    }
    // A direction of 0 counts as forward and shows D.
    const bool reverse = readings_->direction() < 0;
    GearLabel->text = reverse ? "R" : "D";
    Tint(DGear, reverse ? kUnselected : kSelected);
    Tint(RGear, reverse ? kSelected : kUnselected);
    Tint(NGear, kUnselected);
    if (helper) {
        if (reverse) helper->RGear();
        else helper->DGear();
    }
}

// Stopping a sequence freezes its lamps in whichever half they were, so callers must set the
// pictures afterwards or start a loop that rewrites them.
void DashboardDisplay::StopBlinking() {
    // Only the blink sequences: the refresh is a timer and keeps running.
    StopSequences(&DashboardDisplay::HazardWait);
    StopSequences(&DashboardDisplay::RightIndicatorWait);
    StopSequences(&DashboardDisplay::LeftIndicatorWait);
}

// Acts only when the state changes. A refresh comes every 0.3 s but half a blink lasts 0.5 s, so
// restarting the loop on each call would never let a lamp reach its dark half. With Left held for
// 3 seconds, the first refresh starts one loop and the later ones return at the isLeftIndicator
// test.
void DashboardDisplay::Indicators() {
    auto restartTick = [this] {
        if (!indicatorSound) return;
        indicatorSound->Stop();
        indicatorSound->Play();
    };
    switch (readings_->indicator()) {
        case Indicator::Off: {
            // The latch for Off: starting a blink sets isIndicator and the clearing below drops
            // it, so a steady Off does this work once.
            if (!isIndicator) return;
            StopBlinking();
            Picture(leftIndicator, leftIndicatorOff);
            Picture(rightIndicator, rightIndicatorOff);
            Picture(hazard, hazardOff);
            if (BusSettingHelper* helper = helper_) {
                helper->LeftIconDeactive();
                helper->RightIconDeactive();
                helper->HazardIconDeactive();
            }
            if (indicatorSound) indicatorSound->Stop();
            ishazard = isRightIndicator = isLeftIndicator = isIndicator = false;
            return;
        }
        case Indicator::Right:
            if (isRightIndicator) return;
            isRightIndicator = true;
            // The old loop has to end before the new one starts, or a left or hazard loop would go
            // on writing the same lamps.
            StopBlinking();
            StartSequence(&DashboardDisplay::RightIndicatorWait);
            Picture(leftIndicator, leftIndicatorOff);
            Picture(hazard, hazardOff);
            ishazard = isLeftIndicator = false;
            restartTick();
            isIndicator = true;
            return;
        case Indicator::Left:
            if (isLeftIndicator) return;
            isLeftIndicator = true;
            StopBlinking();
            StartSequence(&DashboardDisplay::LeftIndicatorWait);
            Picture(rightIndicator, rightIndicatorOff);
            Picture(hazard, hazardOff);
            ishazard = isRightIndicator = false;
            restartTick();
            isIndicator = true;
            return;
        case Indicator::All:
            if (ishazard) return;
            ishazard = true;
            StopBlinking();
            // No picture is reset in this case, since the hazard loop writes all three lamps
            // itself.
            StartSequence(&DashboardDisplay::HazardWait);
            isRightIndicator = isLeftIndicator = false;
            restartTick();
            isIndicator = true;
            return;
    }
}

// The blink loops stand for the copy-per-half-period repetition: same steps, one coroutine frame.
Sequence DashboardDisplay::RightIndicatorWait() {
    // Two halves of 0.5 s make one blink per second. The helper is read anew in each half, so the
    // icons follow the bus found by the latest refresh. The loop has no exit of its own and runs
    // until the sequence is stopped from outside.
    for (;;) {
        Picture(rightIndicator, rightIndicatorOn);
        if (auto* h = helper_) h->RightIconActive();
        co_await Seconds(kBlinkHalfSeconds);
        Picture(rightIndicator, rightIndicatorOff);
        if (auto* h = helper_) h->RightIconDeactive();
        co_await Seconds(kBlinkHalfSeconds);
    }
}

Sequence DashboardDisplay::LeftIndicatorWait() {
    for (;;) {
        Picture(leftIndicator, leftIndicatorOn);
        if (auto* h = helper_) h->LeftIconActive();
        co_await Seconds(kBlinkHalfSeconds);
        Picture(leftIndicator, leftIndicatorOff);
        if (auto* h = helper_) h->LeftIconDeactive();
        co_await Seconds(kBlinkHalfSeconds);
    }
}

Sequence DashboardDisplay::HazardWait() {
    // One loop drives all three lamps so that they change in the same step; with the left and
    // right loops side by side, the phase would depend on when each began.
    for (;;) {
        Picture(hazard, hazardOn);
        Picture(leftIndicator, leftIndicatorOn);
        Picture(rightIndicator, rightIndicatorOn);
        if (auto* h = helper_) {
            h->LeftIconActive();
            h->RightIconActive();
            h->HazardIconActive();
        }
        co_await Seconds(kBlinkHalfSeconds);
        Picture(hazard, hazardOff);
        Picture(leftIndicator, leftIndicatorOff);
        Picture(rightIndicator, rightIndicatorOff);
        if (auto* h = helper_) {
            h->LeftIconDeactive();
            h->RightIconDeactive();
            h->HazardIconDeactive();
        }
        co_await Seconds(kBlinkHalfSeconds);
    }
}

}  // namespace bus
