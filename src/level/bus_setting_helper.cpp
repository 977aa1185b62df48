// BusSettingHelper: the enable set-up and InitializeBus, which gives the vehicle the figures of
// the bus model the level controller chose (its busSelection).
#include "level/bus_setting_helper.h"

#include <charconv>
#include <string>

#include "economy/bus_selection.h"
#include "level/bus_setting.h"
#include "level/level_store.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/stored_keys.h"

namespace bus {

namespace {

// Shortest text that reads back as the same float: 120 for 120.0f, 90.5 for 90.5f.
std::string Number(float value) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return std::string(buf, end);
}

}  // namespace

void BusSettingHelper::ResetShared() { isRain = false; }

void BusSettingHelper::OnEnabled() {
    isTireChagne = false;
    isServiceChagne = false;
    isFuel = false;
    index = 0;
    deindex = 0;
    busSetting = engine().FindFirstActive<BusSetting>();
    carControllerV3 = gameObject().GetComponent<VehicleController>();
    StartSequence(&BusSettingHelper::InitializeBus);
    animator = gameObject().GetComponentInChildren<Animator>(true);
    BusSetting::isdoorOpen = false;
    // A resumed level continues toward the drop stop with every seat taken.
    if (LevelStore(engine()).ReadStringRef(keys::kSave) == keys::kYes)
        for (GameObject* seat : activeSetPessenger)
            if (seat) seat->SetActive(true);
}

Sequence BusSettingHelper::InitializeBus() {
    // The wait puts this after the level controller's start, which chooses busSelection.
    co_await Seconds(0.01);
    if (!busSetting) busSetting = engine().FindFirstActive<BusSetting>();
    const BusSelection* record = busSetting ? busSetting->busSelection : nullptr;
    if (!record || !carControllerV3) {
        engine().log().Write("InitializeBus: no bus model record or no vehicle on " + gameObject().name);
        co_return;
    }
    engine().log().Write(std::to_string(record->busSpeedMax));
    engine().log().Write(Number(carControllerV3->topSpeed));
    carControllerV3->topSpeed = static_cast<float>(record->busSpeedMax);
    engine().log().Write(std::to_string(record->busPowerMax));
    carControllerV3->maxTorque = static_cast<float>(record->busPowerMax);
    carControllerV3->gearCount = record->totalGear;
    pessengerCapacity = record->busPessengerCapcity;
    // The top speed BusActive read before the line above: the bus object's own, not the model's.
    BusSetting::speedLimit = static_cast<int>(BusSetting::busMaxSpeedOrignal);
    carControllerV3->abs = record->isAbs;
    carControllerV3->esp = record->isEsp;
}

}  // namespace bus
