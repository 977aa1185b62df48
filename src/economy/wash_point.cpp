/*
 * Runs a paid wash from start to end. WashStart shows the water and starts WashWait, which after
 * the delay hides the water, unfreezes the bus, reports BusWashed to the level controller and
 * switches the station off. Skip goes straight to that last step.
 */
#include "economy/wash_point.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/physics/rigidbody.h"

namespace bus {

void WashPoint::Describe(ClassBuilder<WashPoint>& b) {
    b.Field("wash", &WashPoint::wash)
        .Field("water", &WashPoint::water)
        .Field("busSetting", &WashPoint::busSetting)
        .Op("WashStart", &WashPoint::WashStart)
        .Op("Skip", &WashPoint::Skip)
        .Seq("WashWait", &WashPoint::WashWait);
}

void WashPoint::OnSceneStart() {
    busSetting = engine().FindFirstActive<BusSetting>();
    wash = false;
}

void WashPoint::WashStart() {
    engine().log().Write("Wash Start");
    Show(water, true);
    // A paid wash runs once: a second start would free the bus twice.
    if (!IsSequenceRunning(&WashPoint::WashWait)) StartSequence(&WashPoint::WashWait);
}

Sequence WashPoint::WashWait() {
    co_await Seconds(kWashSeconds);
    Show(water, false);
    // Looked up again in case no controller was active when OnSceneStart ran; without one the
    // station still goes away.
    if (!busSetting) busSetting = engine().FindFirstActive<BusSetting>();
    if (busSetting) {
        // A missing bus or body skips only the unfreezing; BusWashed is still called.
        if (Rigidbody* body = busSetting->Bus ? busSetting->Bus->GetComponent<Rigidbody>() : nullptr)
            body->SetFrozen(false);
        busSetting->BusWashed();
    }
    gameObject().SetActive(false);  // ends this sequence too: its last step
}

void WashPoint::Skip() { gameObject().SetActive(false); }

}  // namespace bus
