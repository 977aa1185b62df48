// TootPlazaTrigger: its fields by name and GiveWay. The tolls feature builds here; until then
// GiveWay only logs that it was requested.
#include "rules/toot_plaza_trigger.h"

#include "level/requested.h"
#include "platform/anim/animator.h"

namespace bus {

void TootPlazaTrigger::Describe(ClassBuilder<TootPlazaTrigger>& b) {
    b.Field("toolPlazaAnimator", &TootPlazaTrigger::toolPlazaAnimator).Op("GiveWay", &TootPlazaTrigger::GiveWay);
}

void TootPlazaTrigger::GiveWay() { LogRequested(*this, "GiveWay"); }

}  // namespace bus
