// GarageFields: what the scene builder binds and the scenarios read, write and call.
#include "economy/garage_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "economy/bus_selection.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bus {

void GarageFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(BusesSelection) FIELD(BusesPrice) FIELD(nextSelection) FIELD(previouse)
        FIELD(selectBus) FIELD(buyBus) FIELD(lockIcon) FIELD(priceText) FIELD(lowMoneyPanel)
        FIELD(enginePowerText) FIELD(maxSpeedText) FIELD(totalGearText) FIELD(pessengerCapacityText)
        FIELD(ecoText) FIELD(criouseText) FIELD(autoLightText) FIELD(absText) FIELD(espText)
        FIELD(gearSystem) FIELD(ecoPanel) FIELD(autoGearButton) FIELD(busSelectionButton)
        FIELD(busSelection) FIELD(adsLoadingPanel);
    b
        STATIC(selectedBusIndex);
    // Two operations share the name ChangeTire: the tyre change (no argument) is registered
    // first, the garage's tyre preview (a style index) second; ClassInfo::Op(name) finds the first.
    b
        OP(UpdateSelectionText) OP(BusLocker) OP(NextBus) OP(PreviouseBus) OP(SelectBus) OP(BuyBus)
        OP(WatchAds) OP(GiveReward) OP(ChangeColor)
        .Op("ChangeTire", static_cast<void (BusSetting::*)(int)>(&BusSetting::ChangeTire))
        OP(BuyTexture) OP(BuyTire) OP(SelectTexture) OP(SelectTire);
}

void GarageFields::ResetShared() {
    BusSetting::selectedBusIndex = 0;
}

}  // namespace bus
