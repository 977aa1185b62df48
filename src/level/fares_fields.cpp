// FaresFields: what the scene builder binds and the scenarios read, write and call.
#include "level/fares_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bus {

void FaresFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(distanceText) FIELD(totalFare) FIELD(fuelTankImage) FIELD(distance) FIELD(dropPoint)
        FIELD(ticketText) FIELD(ticketPanel) FIELD(OkButton) FIELD(busConditionImageForTicket)
        FIELD(washarrow1) FIELD(washarrow2) FIELD(busCapacityText) FIELD(ticketpurchased)
        FIELD(fuelFillImage);
    // One price is shared by the whole class and survives a scene load, so it is registered as a
    // static and not per object.
    b
        STATIC(ticketPrice);
    b
        OP(TicketPurchase) OP(TicketCollectOk) SEQ(FarCalculate) SEQ(DitanceCalculate)
        SEQ(TicketCollectOkWait);
}

// The 100 repeats the initial value in the header; change both together, or a reset will no longer
// match the state at app start.
void FaresFields::ResetShared() {
    BusSetting::ticketPrice = 100;
}

}  // namespace bus
