// BusSetting: headlights, automatic night lighting, wiper and drive modes.
//
// The headlight switch steps off -> low beam -> high beam -> off; the night lighting switches
// the street lights, the traffic cars and (on buses with automatic lights) the bus's beams
// without moving the switch. The wiper steps 1 -> 2 -> off; switched off, it finishes its sweep.
// Drive modes move only the automatic gearbox's shift points, and the stored mode then names the
// next one in the cycle, which the dashboard shows.
#include <string>

#include "controls/light_active_deactive.h"
#include "controls/wiper_caption.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/traffic/traffic_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/stored_keys.h"

namespace bus {

namespace {

struct DriveModeRow {
    const char* stored;
    float shiftUp;
    float shiftDown;
    const Sprite* LightsFields::*picture;
    const char* next;
    void (BusSettingHelper::*icon)();
};
constexpr DriveModeRow kDriveModes[] = {
    {"Eco", 4000, 2500, &LightsFields::ecoMode, "Power", &BusSettingHelper::PowerIconActive},
    {"Normal", 5000, 3500, &LightsFields::normalMode, "Eco", &BusSettingHelper::EcoIconActive},
    {"Power", 6000, 4000, &LightsFields::powerMode, "Normal", &BusSettingHelper::NormalIconActive},
};

void SetPicture(Image* image, const Sprite* sprite) {
    if (image) image->sprite = sprite;
}

// Traffic switched on later still learns the night: the system keeps the state for cars it
// shows afterwards, so it is told even while hidden.
void TrafficHeadlights(Engine& engine, bool on) {
    if (TrafficSystem* traffic = engine.FindFirst<TrafficSystem>()) traffic->SetHeadlights(on);
}

}  // namespace

void BusSetting::LightSwitch() {
    const int p = a;
    a = p + 1;
    if (p == 1) {
        SetPicture(lowBheem, lowBheemOn);
        SetPicture(highBheem, hightBheemOff);
    } else if (p == 2) {
        SetPicture(lowBheem, lowBheemOff);
        SetPicture(highBheem, highBheemOn);
    } else if (p == 3) {
        SetPicture(lowBheem, lowBheemOff);
        SetPicture(highBheem, hightBheemOff);
        a = 1;
    }
    if (busSettingHelper) busSettingHelper->LightOnOff(a);
}

void BusSetting::AutoLightOn() {
    lights = true;
    if (busSettingHelper && busSettingHelper->isAutoLights) {
        if (controllerV3) controllerV3->lowBeam = true;
        busSettingHelper->LightOnOff(2);
    }
    TrafficHeadlights(engine(), true);
    if (LightActiveDeactive* street = engine().FindFirstActive<LightActiveDeactive>()) street->LightsActive();
}

void BusSetting::AutoLightOf() {
    lights = false;
    if (busSettingHelper && busSettingHelper->isAutoLights) {
        if (controllerV3) {
            controllerV3->lowBeam = false;
            controllerV3->highBeam = false;
        }
        busSettingHelper->LightOnOff(1);
    }
    TrafficHeadlights(engine(), false);
    if (LightActiveDeactive* street = engine().FindFirstActive<LightActiveDeactive>()) street->LightsDeActive();
}

void BusSetting::WiperOnOff() {
    GameObject* wiper = engine().FindWithTag("Wiper");
    wiperAnimator = wiper ? wiper->GetComponent<Animator>() : nullptr;
    if (wiperspeed == 2) {
        if (WiperText) WiperText->text = WiperCaption(engine(), 0);
        isWiper = false;
        wiperspeed = 0;
        SetPicture(wiperImage, wiperSpriteOff);
        if (busSettingHelper) busSettingHelper->WiperIconDeactive();
        return;  // the animator runs on to the end of its sweep
    }
    if (wiperAnimator) wiperAnimator->SetEnabled(true);
    if (busSettingHelper) busSettingHelper->StartSequence(&BusSettingHelper::WiperActive);
    isWiper = true;
    ++wiperspeed;
    if (wiperAnimator) wiperAnimator->speed = static_cast<float>(wiperspeed);
    if (WiperText) WiperText->text = WiperCaption(engine(), wiperspeed);
    SetPicture(wiperImage, wiperSpriteOn);
    if (busSettingHelper) busSettingHelper->WiperIconActive();
}

void BusSetting::EcoMode() {
    Store().WriteString(keys::kDriveMode, "Eco");
    DriveModeChange();
}

void BusSetting::NormalMode() {
    Store().WriteString(keys::kDriveMode, "Normal");
    DriveModeChange();
}

void BusSetting::PowerMode() {
    Store().WriteString(keys::kDriveMode, "Power");
    DriveModeChange();
}

void BusSetting::DriveModeChange() {
    KeyValueStore& store = Store();
    const std::string& stored = store.ReadStringRef(keys::kDriveMode);
    for (const DriveModeRow& row : kDriveModes) {
        if (stored != row.stored) continue;
        if (controllerV3) {
            controllerV3->shiftDownRpm = row.shiftDown;
            controllerV3->shiftUpRpm = row.shiftUp;
        }
        SetPicture(driveModeImage, this->*row.picture);
        store.WriteString(keys::kDriveMode, row.next);
        if (busSettingHelper) (busSettingHelper->*row.icon)();
        return;
    }
}

}  // namespace bus
