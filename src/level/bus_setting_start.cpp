// BusSetting: the level start (fresh or resumed), bus activation, the screen texts, the message
// panel, the city-swap loading overlay and the per-level background sequences.
//
// Timeline after the scene starts (game seconds): at 0 the level start runs and shows the bus,
// whose enable set-up schedules InitializeBus at 0.01 (the bus model's figures reach the vehicle);
// a resume scales the torque by "EnginePower" at 0.5; a fresh start picks its one first task at
// 1.0 (and, on the pick-up path, scales the torque at 1.5). Indexes read from the store ("Level",
// "SelectedBus") go through StoredIndex, so a damaged save plays with index 0 instead of crashing.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "controls/wiper_caption.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/level_manager.h"
#include "level/level_store.h"
#include "platform/audio/audio_source.h"
#include "platform/core/checked_number.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"
#include "platform/world/minimap.h"
#include "platform/world/vehicle_camera.h"
#include "state/stored_keys.h"

namespace bus {

namespace {

void SetText(Text* t, std::string value) {
    if (t) t->text = std::move(value);
}

// The distance counter's format: at least five digits, leading zeros ("D5": 42 -> 00042).
std::string FiveDigits(long long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%05lld", value < 0 ? "-" : "", std::llabs(value));
    return buf;
}

Rigidbody* BodyOf(GameObject* o) { return o ? o->GetComponent<Rigidbody>() : nullptr; }

}  // namespace

KeyValueStore& BusSetting::Store() const { return LevelStore(engine()); }

int BusSetting::StoredLevelIndex() const { return StoredIndex(engine(), keys::kLevel, startPosition.size()); }

int BusSetting::StoredBusIndex() const { return StoredIndex(engine(), keys::kSelectedBus, Buses.size()); }

void BusSetting::OnSceneStart() {
    isSit = false;
    isComplete = false;

    RememberRescuePose();
    KeyValueStore& store = Store();
    if (store.ReadStringRef(keys::kSave) == keys::kYes) {
        const int level = StoredLevelIndex();
        if (level < static_cast<int>(startPosition.size()) && startPosition[level]) {
            GameObject* start = startPosition[level];
            Vec3 stored;
            float heading = 0;
            if (StoredStartPose(engine(), *start, stored, heading)) {
                start->SetPosition(stored);
                // Only the heading is saved; the marker keeps its own pitch and roll.
                const Vec3 own = start->eulerAngles();
                start->SetEulerAngles({own.x, heading, own.z});
            }
        }
        StartSequence(&BusSetting::FarCalculate);
        StartSequence(&BusSetting::WaitInitialize);
        Show(controls, true);
    } else {
        StartSequence(&BusSetting::WaitforActive);
    }

    BusActive();
    ResetDrivingControls();

    outerTemprature = static_cast<float>(engine().random().Range(0, 45));  // 0..44

    // The previous level's bus model left this setting; UpdateSelectionText applies the current one.
    if (VehicleInputSettings::Instance().automaticGear) {
        Show(GrearButton, false);
        Show(CriuseButton, true);
        Show(gearAutoButtons, true);
        StartSequence(&BusSetting::SceneActive);
    } else {
        Show(GrearButton, true);
        Show(CriuseButton, false);
        Show(gearAutoButtons, false);
        isCriuseControl = false;
    }

    SetText(WiperText, WiperCaption(engine(), 0));
    isWiper = false;
    happyLevel = 100;

    UpdateText();

    const int bus = StoredBusIndex();
    oldBus = bus;
    selectedBusIndex = bus;

    UpdateSelectionText();
}

void BusSetting::BusActive() {
    const int bus = StoredBusIndex();
    // While the level starts oldBus is still 0, so selecting another bus hides bus 0.
    if (oldBus != bus && oldBus >= 0 && oldBus < static_cast<int>(Buses.size())) Show(Buses[oldBus], false);
    selectedBusIndex = bus;

    if (bus >= static_cast<int>(Buses.size()) || !Buses[bus]) {
        engine().log().Write("BusActive: no bus object for index " + std::to_string(bus));
        return;
    }
    Bus = Buses[bus];
    const int level = StoredLevelIndex();
    if (level < static_cast<int>(startPosition.size()) && startPosition[level]) {
        Bus->SetPosition(startPosition[level]->position());
        Bus->SetRotation(startPosition[level]->rotation());
    }
    Bus->SetActive(true);  // a hidden bus runs its enable set-up here

    controllerV3 = Bus->GetComponent<VehicleController>();
    busSettingHelper = Bus->GetComponent<BusSettingHelper>();
    if (driveCamera) driveCamera->SetTarget(Bus);
    if (miniMap) miniMap->SetTarget(Bus);
    if (controllerV3) busMaxSpeedOrignal = controllerV3->topSpeed;
    if (busSettingHelper) busSettingHelper->ActiveTire();
}

Sequence BusSetting::WaitforActive() {
    co_await Seconds(1);
    // By now InitializeBus has given the vehicle the bus model's top speed.
    if (controllerV3) busMaxSpeedOrignal = controllerV3->topSpeed;

    KeyValueStore& store = Store();
    if (isWashAble) {
        WashMsg();
    } else if (store.ReadInt(keys::kEnginePower) <= 50) {
        BusServiceMsg();
        if (engineButton) engineButton->sprite = engineOn;
        if (busSettingHelper) busSettingHelper->EnginIconActive();
    } else if (store.ReadInt(keys::kTireDistance) >= 50000) {
        CheckTireChange();
    } else {
        if (LevelManager* manager = engine().FindFirstActive<LevelManager>())
            manager->ActivePickupPoint();
        else
            engine().log().Write("WaitforActive: no active LevelManager to show the pick-up stops");
        StartSequence(&BusSetting::WaitInitialize);
    }
    StartSequence(&BusSetting::FarCalculate);
}

Sequence BusSetting::WaitInitialize() {
    co_await Seconds(0.5);
    const int power = Store().ReadInt(keys::kEnginePower);
    if (power >= 65) {
        if (powerImage) powerImage->sprite = fullPower;
        if (busSettingHelper) busSettingHelper->BusIconDeactive();
    } else {
        if (powerImage) powerImage->sprite = lowPower;
        if (busSettingHelper) busSettingHelper->BusIconActive();
    }
    // Each run scales the torque it finds, so a second run wears the engine twice.
    if (controllerV3) controllerV3->maxTorque = controllerV3->maxTorque * static_cast<float>(power) / 100.0f;
}

Sequence BusSetting::SceneActive() {
    co_await Seconds(1);
    if (VehicleController* player = VehicleSceneManager::Instance().activePlayerVehicle())
        player->semiAutomatic = true;
}

void BusSetting::UpdateText() {
    KeyValueStore& store = Store();
    const std::string money = std::to_string(store.ReadInt(keys::kMoney));
    SetText(moneyText, money);
    if (happyLevelSlider) happyLevelSlider->SetValue(static_cast<float>(happyLevel));
    if (enginePowerSlider) enginePowerSlider->SetValue(static_cast<float>(store.ReadInt(keys::kEnginePower)));
    // totalFare only grows from 0; the conversion truncates toward zero as the counter wants.
    long long fare = 0;
    if (!CheckedIntegral(static_cast<double>(totalFare), fare)) fare = 0;
    const long long shown = static_cast<long long>(store.ReadInt(keys::kDistance)) + fare;
    SetText(totalFareText, FiveDigits(shown));
    SetText(totalMoneyText, money);
    SetText(totalMoneyText1, money);
}

Sequence BusSetting::ShowMsgText() {
    if (audioSource) audioSource->PlayOneShot(messageSound);
    Show(msgPanel, true);
    co_await Seconds(3);
    Show(msgPanel, false);  // also hides a message started meanwhile: the first to end wins
}

void BusSetting::LoadingEnv() {
    StartSequence(&BusSetting::LoadingEnvWait);
    StartSequence(&BusSetting::EnvSliderLoading);
}

Sequence BusSetting::LoadingEnvWait() {
    // Release the body that was frozen, even if the driven bus changes meanwhile.
    Rigidbody* body = BodyOf(Bus);
    if (body) body->SetFrozen(true);
    Show(controls, false);
    Show(envLoadingImage, true);
    co_await Seconds(3);
    Show(envLoadingImage, false);
    Show(controls, true);
    if (body) body->SetFrozen(false);
}

Sequence BusSetting::EnvSliderLoading() {
    // Runs as long as the controller does and never resets the bar, so a second loading in the
    // same level starts full. One loop stands for the copy-per-step repetition: same steps, and
    // no new coroutine frame every 0.05 s.
    for (;;) {
        co_await Seconds(0.05);
        if (envLoadigSlider) envLoadigSlider->SetFillAmount(envLoadigSlider->fillAmount() + 0.05f);
    }
}

void BusSetting::StartLevelSequences() {
    StartSequence(&BusSetting::DitanceCalculate);
    StartSequence(&BusSetting::WaitForTemprature);
}

void BusSetting::StopLevelSequences() { StopSequences(&BusSetting::DitanceCalculate); }

}  // namespace bus
