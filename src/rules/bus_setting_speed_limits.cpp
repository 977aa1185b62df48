// BusSetting: speed limit messages and speed camera fines. The speed limit feature builds here;
// until then each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::StartSpeedLimit() { LogRequested(*this, "StartSpeedLimit"); }
void BusSetting::EndSpeedLimit() { LogRequested(*this, "EndSpeedLimit"); }
void BusSetting::CheckOverSpeed() { LogRequested(*this, "CheckOverSpeed"); }

Sequence BusSetting::SetSpeedLimit() {
    LogRequested(*this, "SetSpeedLimit");
    co_return;
}

Sequence BusSetting::SpeedLimitEnd() {
    LogRequested(*this, "SpeedLimitEnd");
    co_return;
}

Sequence BusSetting::EndSpeed() {
    LogRequested(*this, "EndSpeed");
    co_return;
}

}  // namespace bus
