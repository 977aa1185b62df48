/*
 * Registers the fields of the two station components by name; their only behaviour is clearing a
 * flag at scene start.
 */
#include "economy/station_markers.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace bus {

// The registered strings repeat the members' spelling, isServiceChagne included, so a lookup by
// name needs exactly that form.
void BusService::Describe(ClassBuilder<BusService>& b) {
    b.Field("controls", &BusService::controls)
        .Field("servicePayPanel", &BusService::servicePayPanel)
        .Field("isServiceChagne", &BusService::isServiceChagne)
        .Field("fillImage", &BusService::fillImage);
}

void TireChange::Describe(ClassBuilder<TireChange>& b) {
    b.Field("controls", &TireChange::controls)
        .Field("tirePayPanel", &TireChange::tirePayPanel)
        .Field("isTireChagne", &TireChange::isTireChagne)
        .Field("fillImage", &TireChange::fillImage);
}

}  // namespace bus
