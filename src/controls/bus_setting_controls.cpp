// BusSetting: handbrake, gears, cruise control, the settings panel, horn, the engine reminder and
// the map canvas. The handbrake and cruise rules that act on the bus run in the vehicle's input
// step (controls/cab_rules.cpp); these handlers only set the flags they read.
#include <algorithm>
#include <cstdint>
#include <string>

#include "controls/cab_rules.h"
#include "controls/label_wording.h"
#include "economy/bus_selection.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/level_store.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"
#include "platform/store/key_value_store.h"
#include "platform/traffic/traffic_system.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"
#include "state/message_catalogue.h"
#include "state/stored_keys.h"

namespace bus {

namespace {

constexpr int kHighQualityPreset = 4;
constexpr int kLowQualityPreset = 0;
constexpr float kHornRange = 50;       // metres the horn's ray looks ahead
constexpr std::uint32_t kTrafficLayerMask = 1u << 8;  // the traffic cars' physics layer
constexpr double kEngineMessageSeconds = 4;

void Picture(Image* image, const Sprite* sprite) {
    if (image) image->sprite = sprite;
}

// The shifter's letter: R for reverse, else the forward gear counted from 1.
void ShowGear(Text* label, int gear) {
    if (label) label->text = gear < 0 ? "R" : std::to_string(gear + 1);
}

void Shift(Text* label, int by) {
    VehicleController* player = VehicleSceneManager::Instance().activePlayerVehicle();
    if (!player) return;
    // Counted from the gear being changed to, so quick presses step on through the box.
    const int from = player->gearChanging ? player->pendingGear() : player->gear;
    const int to = std::clamp(from + by, -1, std::max(0, player->gearCount - 1));
    player->neutral = false;
    if (to != from) player->ChangeGear(to);
    ShowGear(label, to);
}

}  // namespace

// ---- Handbrake and cruise ----

void BusSetting::HandBrake() {
    if (brake) {
        Picture(handBrakeImage, unPressHandBrake);
        brake = false;
        if (busSettingHelper) busSettingHelper->HandBrakeIconDeactive();
    } else {
        Picture(handBrakeImage, pressHandBrake);
        brake = true;
        CiuseOff();
        if (busSettingHelper) busSettingHelper->HandBrakeIconActive();
    }
}

void BusSetting::CiuseOff() {
    isCriuseControl = false;
    if (controllerV3) controllerV3->topSpeed = busMaxSpeedOrignal;
    Picture(criuseImage, criuseOffSprite);
    if (criuseControlText) criuseControlText->text = LabelWording(engine(), "common.off");
    if (busSettingHelper) busSettingHelper->CriuseIconDeactive();
}

void BusSetting::CriuseControl() {
    // A manual gearbox has no cruise control: its button is hidden, and a call by name changes
    // nothing either, so the cap never outlives the button that lifts it.
    if (!isCriuseControl && !VehicleInputSettings::Instance().automaticGear) {
        engine().log().Write("CriuseControl: not with a manual gearbox");
        return;
    }
    isCriuseControl = !isCriuseControl;
    if (criuseControlText) criuseControlText->text = LabelWording(engine(), isCriuseControl ? "common.on" : "common.off");
    if (isCriuseControl) {
        criuseSpeed = controllerV3 ? static_cast<int>(controllerV3->speedKmh) : 0;  // truncated toward zero
        if (controllerV3) controllerV3->topSpeed = static_cast<float>(criuseSpeed);
        Picture(criuseImage, criuseOnSprite);
        if (busSettingHelper) busSettingHelper->CriuseIconActive();
    } else {
        if (controllerV3) controllerV3->topSpeed = busMaxSpeedOrignal;
        Picture(criuseImage, criuseOffSprite);
        if (busSettingHelper) busSettingHelper->CriuseIconDeactive();
    }
    if (controllerV3) engine().log().Write(std::to_string(static_cast<int>(controllerV3->topSpeed)));
}

// ---- Gears ----

void BusSetting::GearD() {
    VehicleController* player = VehicleSceneManager::Instance().activePlayerVehicle();
    if (!player) return;
    player->ChangeGear(0);
    player->neutral = false;
    player->semiAutomatic = true;
}

void BusSetting::GearR() {
    VehicleController* player = VehicleSceneManager::Instance().activePlayerVehicle();
    if (!player) return;
    player->ChangeGear(-1);
    player->neutral = false;
    player->semiAutomatic = true;
}

void BusSetting::GearUp() { Shift(gearText, 1); }
void BusSetting::GearDown() { Shift(gearText, -1); }

void BusSetting::AutoGear() {
    VehicleInputSettings::Instance().automaticGear = true;
    Show(GrearButton, false);
    Show(gearAutoButtons, true);
    if (controllerV3) controllerV3->semiAutomatic = true;
    // The button then reads off and the top speed is the bus's own: cruise control is off in
    // full, not left holding the throttle under a button that says it is not.
    CiuseOff();
    if (busSettingHelper && busSettingHelper->isCriuse) Show(CriuseButton, true);
    ActiveGearButtonSprite();
}

void BusSetting::ManualGear() {
    VehicleInputSettings::Instance().automaticGear = false;
    Show(GrearButton, true);
    Show(gearAutoButtons, false);
    Show(CriuseButton, false);
    // All of cruise control goes, not only its flag: the cap, the picture and the lamp too.
    CiuseOff();
    ActiveGearButtonSprite();
    if (controllerV3) ShowGear(gearText, controllerV3->gear);
}

void BusSetting::ActiveGearButtonSprite() {
    const bool automatic = VehicleInputSettings::Instance().automaticGear;
    Picture(autoGearButtonSetting, automatic ? activeSprite : deActiveSprite);
    Picture(manualGearButton, automatic ? deActiveSprite : activeSprite);
}

// ---- Settings panel ----

void BusSetting::ControlsOn() {
    // Over a game that already stands still (results, garage, the empty-tank panel) the panel
    // would set the clock going again when it closes: it does not open then.
    if (engine().time().timeScale <= 0) {
        engine().log().Write("ControlsOn: the game is stopped");
        return;
    }
    Show(ControlsPanel, true);
    engine().time().timeScale = 0;
    ActiveGearButtonSprite();
    SoundOnOff();
    SetQualtity();
    SensivitySet();
    SetImageType();
    Show(Maps, false);
}

void BusSetting::SettingOK() {
    Show(ControlsPanel, false);
    engine().time().timeScale = 1;
    Show(Maps, true);
}

void BusSetting::SensivitySet() {
    if (sensivitySlider && controllerV3) sensivitySlider->SetValue(controllerV3->counterSteer);
}

void BusSetting::ChangeSensivity() {
    if (sensivitySlider && controllerV3) controllerV3->counterSteer = sensivitySlider->value();
}

void BusSetting::Tilt() {
    VehicleSceneManager::Instance().SetInputScheme(InputScheme::GyroTilt);
    SetImageType();
}

void BusSetting::Button() {
    VehicleSceneManager::Instance().SetInputScheme(InputScheme::TouchButtons);
    SetImageType();
}

void BusSetting::Steering() {
    VehicleSceneManager::Instance().SetInputScheme(InputScheme::SteeringWheel);
    SetImageType();
}

void BusSetting::SetImageType() {
    const InputScheme scheme = VehicleInputSettings::Instance().inputScheme;
    if (scheme != InputScheme::GyroTilt && scheme != InputScheme::TouchButtons && scheme != InputScheme::SteeringWheel)
        return;
    Show(tilt, scheme == InputScheme::GyroTilt);
    Show(buttons, scheme == InputScheme::TouchButtons);
    Show(steering, scheme == InputScheme::SteeringWheel);
}

void BusSetting::SoundON() {
    Store().WriteString(keys::kSound, keys::kOn);
    AudioMixer::Of(engine()).SetPaused(false);
    SoundOnOff();
}

void BusSetting::SoundOff() {
    Store().WriteString(keys::kSound, keys::kOff);
    AudioMixer::Of(engine()).SetPaused(true);
    SoundOnOff();
}

void BusSetting::SoundOnOff() {
    const bool on = Store().ReadStringRef(keys::kSound) == keys::kOn;
    Picture(soundOnButton, on ? activeSprite : deActiveSprite);
    Picture(soundOffButton, on ? deActiveSprite : activeSprite);
}

void BusSetting::HighQuality() {
    Store().WriteString(keys::kQuality, keys::kHigh);
    SetQualtity();
    engine().system().qualityLevel = kHighQualityPreset;
}

void BusSetting::LowQuality() {
    Store().WriteString(keys::kQuality, keys::kLow);
    SetQualtity();
    engine().system().qualityLevel = kLowQualityPreset;
}

void BusSetting::SetQualtity() {
    const bool high = Store().ReadStringRef(keys::kQuality) == keys::kHigh;
    Picture(highQualityButton, high ? activeSprite : deActiveSprite);
    Picture(lowQualityButton, high ? deActiveSprite : activeSprite);
}

// ---- Horn ----

void BusSetting::HornOn() {
    if (!Bus) return;
    if (auto* horn = Bus->GetComponent<AudioSource>()) horn->Play();
    // The ray starts at the bus's first child (its front bumper) and looks along it.
    const GameObject* nose = Bus->children().empty() ? Bus : Bus->children().front();
    const Vec3 from = nose->position();
    if (PhysicsWorld* world = PhysicsWorld::Of(engine())) {
        RaycastHit hit;
        if (world->Raycast(from, nose->forward(), kHornRange, kTrafficLayerMask, hit) && hit.collider) {
            const GameObject& struck = hit.collider->gameObject();
            engine().log().Write(struck.name);
            if (struck.tag == "Player") engine().log().Write("LaneChange");
        }
    }
    // The traffic system knows its cars: it picks the one ahead, and without one nothing happens.
    if (auto* traffic = engine().FindFirstActive<TrafficSystem>())
        traffic->RequestLaneChangeAhead(from, nose->heading(), kHornRange);
}

void BusSetting::HornOff() {
    if (!Bus) return;
    if (auto* horn = Bus->GetComponent<AudioSource>()) horn->Stop();
}

// ---- Engine reminder ----

Sequence BusSetting::waitForSwitchEngineMsg() {
    if (msgTextFine)
        if (auto text = Localise(messages::kTurnOnEngine, Store().ReadStringRef(keys::kLanguage)))
            msgTextFine->text = *text;
    if (audioSource) audioSource->PlayOneShot(messageSound);
    Show(msgPanelFine, true);
    // The reminder names a control the player has: the engine button stays until it starts.
    Show(engineStartButton, true);
    co_await Seconds(kEngineMessageSeconds);
    Show(msgPanelFine, false);
}

void BusSetting::StartEngineClick() {
    if (!controllerV3) return;
    controllerV3->StartEngine();
    if (controllerV3->engineRunning) Show(engineStartButton, false);
}

// ---- Map canvas and flat dashboard (the vehicle camera's rule) ----

void BusSetting::ActiveMapCanvas() {
    Show(mapsCanvas, true);
    Show(mainDashboard, true);
    if (busSettingHelper) busSettingHelper->MapIconDeactive();
}

void BusSetting::DeAcativeMapCanvas() {
    Show(mapsCanvas, false);
    if (busSettingHelper) busSettingHelper->MapIconActive();
    Show(mainDashboard, false);
}

// ---- Level start ----

void BusSetting::ResetDrivingControls() {
    InstallCabRules();
    // The shared flags outlive the last level: this one starts with cruise off and the
    // handbrake released, whatever the gearbox.
    brake = false;
    Picture(handBrakeImage, unPressHandBrake);
    if (busSettingHelper) busSettingHelper->HandBrakeIconDeactive();
    CiuseOff();
    Show(engineStartButton, false);
    if (controllerV3) ShowGear(gearText, controllerV3->gear);
    // A resumed level has no WaitforActive to take the model's top speed at 1 s: take it then too.
    Invoke(&BusSetting::AdoptModelTopSpeed, 1.0);
}

void BusSetting::AdoptModelTopSpeed() {
    // The bus object's own figure in the scene is not the bus the player bought: the model's is.
    GameObject* display = nullptr;
    const int bus = StoredBusIndex();
    if (bus < static_cast<int>(BusesSelection.size())) display = BusesSelection[bus];
    const BusSelection* record = display ? display->GetComponent<BusSelection>() : nullptr;
    if (record && record->busSpeedMax > 0) busMaxSpeedOrignal = static_cast<float>(record->busSpeedMax);
}

}  // namespace bus
