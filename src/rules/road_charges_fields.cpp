// RoadChargesFields: what the scene builder binds and the scenarios read, write and call.
#include "rules/road_charges_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "platform/ui/text.h"
#include "rules/toot_plaza_trigger.h"

namespace bus {

void RoadChargesFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(tollPlazaPanel) FIELD(plazaTrigger) FIELD(msgTextFine) FIELD(msgPanelFine)
        FIELD(trafficController);
    b
        OP(TrafficLightFine) OP(ActiveTollPlaza) OP(TollPay) OP(ActiveTrafficController)
        SEQ(FineTextShow);
}

}  // namespace bus
