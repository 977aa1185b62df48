/*
 * Takes a pick-up stop from the bus's arrival to its own hiding. The trigger handlers leave
 * showing and filling the ring to the shared stop helpers; once it is full, the triggers are
 * disabled, the controller's ticket step runs and the arrival is announced. DoorOpen then starts
 * the timed sequence that hides the stop.
 */
#include "level/pick_up_point.h"

#include "level/bus_setting.h"
#include "level/drop_point.h"
#include "level/stop_parking.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bus {

// Registers a member under its own identifier, so renaming the member also renames the field the
// scene binds to.
#define FIELD(name) .Field(#name, &PickUpPoint::name)

void PickUpPoint::Describe(ClassBuilder<PickUpPoint>& b) {
    b FIELD(imagePark) FIELD(doorButton) FIELD(msgText) FIELD(msgPanel) FIELD(isPark) FIELD(pessengersObject);
    b.Op("DoorOpen", &PickUpPoint::DoorOpen).Seq("WaitForMsg", &PickUpPoint::WaitForMsg);
}

#undef FIELD

void PickUpPoint::OnSceneStart() { isPark = false; }

void PickUpPoint::OnEnabled() {
    if (pessengersObject) pessengersObject->SetActive(true);
}

void PickUpPoint::OnTriggerEnter(Collider& other) { stop::ShowRingForBus(other, imagePark, true); }

void PickUpPoint::OnTriggerLeave(Collider& other) { stop::ShowRingForBus(other, imagePark, false); }

void PickUpPoint::OnTriggerStay(Collider& other) {
    if (!stop::RingFilled(other, imagePark, spareFill_, isPark)) return;

    // Clears the drop stops' shared flag, so that ObjectiveLine reads the next open door as
    // boarding and not as getting off.
    DropPoint::isPark = false;
    stop::DisableTriggers(gameObject());
    if (BusSetting* controller = engine().FindFirstActive<BusSetting>())
        controller->TicketPurchase();
    else
        engine().log().Write(gameObject().name + ": no level controller for the ticket step");
    stop::ArriveParked(engine(), msgText, other, gameObject());
}

void PickUpPoint::DoorOpen() {
    if (doorButton) doorButton->SetActive(true);
    StartSequence(&PickUpPoint::WaitForMsg);
}

Sequence PickUpPoint::WaitForMsg() {
    if (msgPanel) msgPanel->SetActive(true);
    co_await Seconds(2);
    // Hiding its own object ends this sequence too; the scheduler frees it once it returns.
    gameObject().SetActive(false);
}

}  // namespace bus
