// A toll plaza's trigger volume: its barrier, and the level controller's toll panel on arrival.
//
// The tolls feature builds its trigger handlers and GiveWay in toot_plaza_trigger.cpp; until then
// GiveWay only logs that it was requested.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Animator;

class TootPlazaTrigger : public Component {
public:
    Animator* toolPlazaAnimator = nullptr;  // (scene) barrier: trigger "Tool" raises, "Back" lowers

    static void Describe(ClassBuilder<TootPlazaTrigger>& b);

    void GiveWay();  // raises the barrier once the toll is paid
};

}  // namespace bus
