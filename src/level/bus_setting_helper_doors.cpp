// BusSettingHelper: the door animation, the camera at the door, and the seats.
//
// Opening swaps to the front camera at once and starts the animation after 1 s; closing starts
// the animation at once and swaps back to the chase camera after 2 s. Seats fill and empty from
// the first one up; a count past the end of activeSetPessenger (a scene whose walkers outnumber
// the seats) shows or hides nothing and says so in the log.
#include <string>

#include "level/bus_setting_helper.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"

namespace bus {

namespace {

GameObject* Seat(const std::vector<GameObject*>& seats, int i) {
    return i >= 0 && i < static_cast<int>(seats.size()) ? seats[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

void BusSettingHelper::DoorOpen() {
    StartSequence(&BusSettingHelper::WaitDoorOpen);
    Show(chaseCamera, false);
    Show(frontCamera, true);
}

void BusSettingHelper::DoorClose() {
    StartSequence(&BusSettingHelper::WaitDoorClose);
    if (animator) animator->SetTrigger("DoorClose");
}

Sequence BusSettingHelper::WaitDoorOpen() {
    co_await Seconds(1);
    if (animator) animator->SetTrigger("DoorOpen");
}

Sequence BusSettingHelper::WaitDoorClose() {
    co_await Seconds(2);
    Show(chaseCamera, true);
    Show(frontCamera, false);
}

void BusSettingHelper::ActivePessenger() {
    if (GameObject* seat = Seat(activeSetPessenger, index))
        seat->SetActive(true);
    else
        engine().log().Write(gameObject().name + ": no seat " + std::to_string(index) + " to fill");
    ++index;
}

void BusSettingHelper::DeActivePessenger() {
    engine().log().Write("deactive " + std::to_string(deindex));
    if (GameObject* seat = Seat(activeSetPessenger, deindex)) seat->SetActive(false);
    ++deindex;
}

}  // namespace bus
