/*
 * Takes a bus from entering a drop stop's trigger to being parked there. Enter and leave only
 * switch the ring, while each stay step advances it; the step that fills it runs the arrival once,
 * since the triggers are then disabled. The shared isPark tells BusSetting to let passengers off
 * at the next door opening.
 */
#include "level/drop_point.h"

#include "level/bus_setting.h"
#include "level/level_store.h"
#include "level/stop_parking.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

#define FIELD(name) .Field(#name, &DropPoint::name)

void DropPoint::Describe(ClassBuilder<DropPoint>& b) {
    b FIELD(imagePark) FIELD(doorButton) FIELD(msgText) FIELD(msgPanel) FIELD(pessengersObject);
    b.Static("isPark", &DropPoint::isPark).Seq("WaitForMsg", &DropPoint::WaitForMsg);
}

#undef FIELD

// A static outlives the scene, so a true left by the previous level would still count as parked
// here.
void DropPoint::OnSceneStart() { isPark = false; }

void DropPoint::OnEnabled() {
    if (pessengersObject) pessengersObject->SetActive(true);
}

void DropPoint::OnTriggerEnter(Collider& other) { stop::ShowRingForBus(other, imagePark, true); }

void DropPoint::OnTriggerLeave(Collider& other) { stop::ShowRingForBus(other, imagePark, false); }

void DropPoint::OnTriggerStay(Collider& other) {
    if (!stop::RingFilled(other, imagePark, spareFill_, isPark)) return;

    if (doorButton) doorButton->SetActive(true);
    stop::DisableTriggers(gameObject());
    StartSequence(&DropPoint::WaitForMsg);
    if (BusSetting* controller = engine().FindFirstActive<BusSetting>())
        controller->StopLevelSequences();
    else
        engine().log().Write(gameObject().name + ": no level controller to stop the distance display");
    stop::ArriveParked(engine(), msgText, other, gameObject());
    // From here on the level cannot be resumed.
    KeyValueStore& store = LevelStore(engine());
    // With this at No, LevelManager::OnSceneStart returns early and the level starts afresh.
    // SecondCity goes too, or a Yes from SwapInNextCity could put up the second city on a later
    // resume.
    store.WriteString(keys::kSave, keys::kNo);
    store.WriteString(keys::kSecondCity, keys::kNo);
}

Sequence DropPoint::WaitForMsg() {
    if (msgPanel) msgPanel->SetActive(true);
    co_await Seconds(2);
    gameObject().SetActive(false);
}

}  // namespace bus
