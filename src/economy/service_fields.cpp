// ServiceFields: what the scene builder binds and the scenarios read, write and call.
#include "economy/service_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace bus {

void ServiceFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(requestOilChangePanel) FIELD(requestTireChangePanel) FIELD(washPanel)
        FIELD(washRequestPanel) FIELD(tireChangePay) FIELD(tireChangePanel) FIELD(tireChangeImage)
        FIELD(servicePayPanel) FIELD(servicePanel) FIELD(serviceImage) FIELD(engineButton)
        FIELD(engineOff) FIELD(engineOn);
    b
        STATIC(isWashAble);
    // Two operations share the name ChangeTire: the tyre change (no argument) is registered
    // first, the garage's tyre preview (a style index) second; ClassInfo::Op(name) finds the first.
    b
        OP(BusServiceMsg) OP(OilChangeYes) OP(OilChangeNo) OP(ServicePayClick) OP(SkipForService)
        OP(BusService) OP(CheckTireChange) OP(TireChangeYes) OP(TireChangeNo) OP(ChangeTireClick)
        OP(SkipForTireChange)
        .Op("ChangeTire", static_cast<void (BusSetting::*)()>(&BusSetting::ChangeTire)) OP(WashMsg)
        OP(WashYes) OP(WashNo) OP(PayForBusWash) OP(SkipForWash) OP(BusWashed) SEQ(ServiceWait)
        SEQ(ChangeTireWait) SEQ(WashedEnd);
}

void ServiceFields::ResetShared() {
    BusSetting::isWashAble = false;
}

}  // namespace bus
