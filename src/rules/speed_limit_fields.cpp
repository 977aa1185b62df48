// SpeedLimitFields: what the scene builder binds and the scenarios read, write and call.
#include "rules/speed_limit_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "platform/ui/text.h"

namespace bus {

void SpeedLimitFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(isSpeedLimit) FIELD(speedLimitText) FIELD(msgTextSpeedLimit)
        FIELD(msgPannelSpeedLimit);
    b
        STATIC(speedLimit);
    b
        OP(StartSpeedLimit) OP(EndSpeedLimit) OP(CheckOverSpeed) SEQ(SetSpeedLimit)
        SEQ(SpeedLimitEnd) SEQ(EndSpeed);
}

void SpeedLimitFields::ResetShared() {
    BusSetting::speedLimit = 0;
}

}  // namespace bus
