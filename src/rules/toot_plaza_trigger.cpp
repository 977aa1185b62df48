/*
 * Counts the tagged bodies in the volume and lowers the barrier by that count: a Player body
 * raises it on entry, while a Bus body only hands this trigger to the level controller, leaving
 * GiveWay to be called later.
 */
#include "rules/toot_plaza_trigger.h"

#include "level/bus_setting.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace bus {

namespace {
bool IsPlayer(const Collider& c) { return c.gameObject().tag == "Player"; }
bool IsBus(const Collider& c) { return c.gameObject().tag == "Bus"; }
}  // namespace

void TootPlazaTrigger::Describe(ClassBuilder<TootPlazaTrigger>& b) {
    b.Field("toolPlazaAnimator", &TootPlazaTrigger::toolPlazaAnimator).Op("GiveWay", &TootPlazaTrigger::GiveWay);
}

void TootPlazaTrigger::GiveWay() {
    if (toolPlazaAnimator) toolPlazaAnimator->SetTrigger("Tool");
}

void TootPlazaTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) && !IsBus(other)) return;
    ++inside_;
    if (IsPlayer(other)) {
        GiveWay();
    } else if (BusSetting* setting = engine().FindFirstActive<BusSetting>()) {
        setting->ActiveTollPlaza(this);
    }
}

void TootPlazaTrigger::OnTriggerLeave(Collider& other) {
    if (!IsPlayer(other) && !IsBus(other)) return;
    // OnDisabled zeroes the count, so a leave that arrives after it must not take the count below
    // zero.
    if (inside_ > 0) --inside_;
    // With a car and the bus inside, the first leave brings the count from 2 to 1 and sends
    // nothing; the second sends Back.
    if (inside_ == 0 && toolPlazaAnimator) toolPlazaAnimator->SetTrigger("Back");
}

}  // namespace bus
