// BusSetting: the door button, boarding and alighting, and the prompt at the end of each walk.
//
// The door alternates: the first opening in a level boards (isSit false -> true), the second
// alights; at a drop stop it always alights (a resumed level's first opening is there). Every press hides DoorButton; it comes back from DoorButtonActive at the end of a walk,
// or from a stop's own doorButton when the bus has parked. Closing the door after the drop-off
// (isComplete) completes the level through the final parking spot.
#include <string>

#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/drop_point.h"
#include "level/level_manager.h"
#include "level/parking.h"
#include "level/sitting_handler.h"
#include "level/stop_parking.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"
#include "state/message_catalogue.h"

namespace bus {

namespace {

// The level's completion by the final parking spot, which the end of alighting has shown.
void CompleteAtParking(BusSetting& controller) {
    if (Parking* spot = controller.engine().FindFirstActive<Parking>())
        spot->Complete();
    else
        controller.engine().log().Write("Complete: no final parking spot is shown");
}

}  // namespace

void BusSetting::DoorOpenClose() {
    if (isdoorOpen) {
        isdoorOpen = false;
        if (isComplete) {
            isComplete = false;  // once: a second close after the drop-off completes nothing
            CompleteAtParking(*this);
        }
        if (busSettingHelper) busSettingHelper->DoorClose();
        if (doorImage) doorImage->sprite = closeSprite;
        if (busSettingHelper) busSettingHelper->DoorIconDeactive();
    } else {
        isdoorOpen = true;
        if (busSettingHelper) busSettingHelper->DoorOpen();
        StartSequence(&BusSetting::SittingOrPlace);
        if (doorImage) doorImage->sprite = openSprite;
        if (busSettingHelper) busSettingHelper->DoorIconActive();
    }
    Show(DoorButton, false);
    Show(msgPannelSpeedLimit, false);
    if (doorAudioSource) doorAudioSource->PlayOneShot(doorOpenClip);
}

Sequence BusSetting::SittingOrPlace() {
    co_await Seconds(2);
    GameObject* point = engine().FindWithTag("SittingPoint");
    SittingHandler* handler = point ? point->GetComponent<SittingHandler>() : nullptr;
    if (!handler) engine().log().Write("SittingOrPlace: no active SittingPoint with a SittingHandler");
    // A resumed level starts with isSit false but every seat taken, and its first opening is at
    // the drop stop: there the passengers must get off, not on. So a bus parked at a drop stop
    // alights whatever isSit says; in a level played through this is the same alternation.
    if (!isSit && !DropPoint::isPark) {
        isSit = true;
        if (handler) handler->SetForSitting();
    } else {
        isSit = false;
        if (handler) handler->SetForPlace();
    }
}

void BusSetting::DoorButtonActive() {
    Show(DoorButton, true);
    stop::SetPrompt(engine(), msgTextSpeedLimit, messages::kCloseTheDoor);
    engine().log().Write(DropPoint::isPark ? "True" : "False");
    LevelManager* manager = engine().FindFirstActive<LevelManager>();
    if (!manager) engine().log().Write("DoorButtonActive: no active LevelManager");
    if (DropPoint::isPark) {
        if (manager) manager->ActiveFinalPoint();
        isComplete = true;
    } else if (manager) {
        manager->ActiveDropPoint();
    }
    if (audioSource) audioSource->PlayOneShot(messageSound);
    Show(msgPannelSpeedLimit, true);
    // The bus may drive again while the door is still open.
    if (Bus)
        if (auto* body = Bus->GetComponent<Rigidbody>()) body->SetFrozen(false);
}

void BusSetting::ActiveSit() {
    if (busSettingHelper) busSettingHelper->ActivePessenger();
}

void BusSetting::DeActiveSit() {
    if (busSettingHelper) busSettingHelper->DeActivePessenger();
}

}  // namespace bus
