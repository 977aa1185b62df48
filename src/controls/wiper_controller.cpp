/*
 * Disables the animator on its own object if BusSetting::isWiper is false at the call; while it is
 * true the sweep carries on.
 */
#include "controls/wiper_controller.h"

#include "level/bus_setting.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"

namespace bus {

void WiperController::WiperOff() {
    if (BusSetting::isWiper) return;
    if (Animator* animator = gameObject().GetComponent<Animator>()) animator->SetEnabled(false);
}

void WiperController::Describe(ClassBuilder<WiperController>& b) { b.Op("WiperOff", &WiperController::WiperOff); }

}  // namespace bus
