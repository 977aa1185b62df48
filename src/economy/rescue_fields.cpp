// RescueFields: what the scene builder binds and the scenarios read, write and call.
#include "economy/rescue_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"

namespace bus {

void RescueFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(ResetPanel) FIELD(rescuePanel);
    b
        OP(RescuePanelActive) OP(RescueBusWithMoney) OP(RescueWatchAD) OP(GiveRescureReward)
        OP(RescueBus) OP(ResetActive) OP(ResetBusWithMoney) OP(ResetWatchAd) OP(GiveResetReward)
        OP(ResetBus);
}

}  // namespace bus
