// BusSetting: the distance meter (with the fuel gauge and the low-fuel blink), the distance left
// to the drop stop, and the ticket step at the pick-up.
//
// Both meters repeat for as long as they run; each is one loop over its wait rather than a
// fresh copy per step, so a steady step allocates no coroutine frame. The steps and their timing
// are those of a copy started at the end of each step: the first step comes one interval after
// the start, and stopping the sequence ends the repetition.
#include <string>

#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/fare_model.h"
#include "level/pick_up_point.h"
#include "platform/audio/audio_source.h"
#include "platform/core/checked_number.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/stored_keys.h"

namespace bus {

namespace {

constexpr float kLowFuel = 0.1f;           // gauge fill at or below which the warning blinks
constexpr double kDistanceInterval = 1.0;  // game seconds between two distance display steps
constexpr int kDistanceScale = 15;         // world units per unit shown on the distance display
constexpr int kLowPowerBelow = 65;         // "EnginePower" below this shows the low-condition picture

// The pick-up stop whose ticket step this is: the active one that has just parked the bus, else
// the first active one. With a single pick-up stop per level these are the same.
PickUpPoint* ParkedPickUp(const Engine& engine) {
    PickUpPoint* first = nullptr;
    for (const auto& o : engine.objects()) {
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        if (auto* stop = o->GetComponent<PickUpPoint>()) {
            if (stop->isPark) return stop;
            if (!first) first = stop;
        }
    }
    return first;
}

}  // namespace

Sequence BusSetting::FarCalculate() {
    for (;;) {
        co_await Seconds(fare::kMeterInterval);
        if (controllerV3) {
            totalFare += fare::DistanceUnits(controllerV3->speedKmh);
            // A tank without capacity is outside the bus models; read it as empty rather than NaN.
            const float fill =
                controllerV3->fuelCapacity > 0 ? controllerV3->fuelLevel / controllerV3->fuelCapacity : 0.0f;
            if (fuelFillImage) fuelFillImage->SetFillAmount(fill);
            if (fill <= kLowFuel && fuelTankImage) {
                GameObject& warning = fuelTankImage->gameObject();
                const bool shown = warning.activeSelf();
                warning.SetActive(!shown);
                if (busSettingHelper) {
                    if (shown)
                        busSettingHelper->PetrolIconDeactive();
                    else
                        busSettingHelper->PetrolIconActive();
                }
            }
        }
        UpdateText();
    }
}

Sequence BusSetting::DitanceCalculate() {
    for (;;) {
        co_await Seconds(kDistanceInterval);
        if (!dropPoint) {
            // Found once per level; this step has nothing to show yet.
            dropPoint = engine().FindWithTag("Drop Point");
            continue;
        }
        if (!Bus) continue;
        distance = Vec3::Distance(Bus->position(), dropPoint->position());
        long long metres = 0;
        if (!CheckedIntegral(static_cast<double>(distance), metres)) continue;  // no figure rather than a wrong one
        if (distanceText) distanceText->text = std::to_string(metres / kDistanceScale);
    }
}

void BusSetting::TicketPurchase() {
    Show(Maps, false);
    if (busSettingHelper) pessengerCount = busSettingHelper->pessengerCapacity;
    if (busCapacityText) busCapacityText->text = std::to_string(pessengerCount);  // every seat, paying or not
    pessengerCount = fare::PayingPassengers(pessengerCount, isWashAble);
    StartSequence(&BusSetting::TicketCollectOkWait);
    if (busConditionImageForTicket)
        busConditionImageForTicket->sprite = Store().ReadInt(keys::kEnginePower) < kLowPowerBelow ? lowPower : fullPower;
    Show(washarrow1, !isWashAble);
    Show(washarrow2, isWashAble);
    if (audioSource) audioSource->PlayOneShot(messageSound);
}

Sequence BusSetting::TicketCollectOkWait() {
    co_await Seconds(1);
    Show(Maps, true);
    Show(controls, true);
    if (PickUpPoint* stop = ParkedPickUp(engine()))
        stop->DoorOpen();
    else
        engine().log().Write("TicketCollectOkWait: no active pick-up stop for the door");
    if (audioSource) audioSource->PlayOneShot(messageSound);
    Show(ticketPanel, false);
}

// The ticket panel's button has nothing to do: the ticket step goes on by itself.
void BusSetting::TicketCollectOk() {}

}  // namespace bus
