// BusSettingHelper: headlight beams and the rain on the windscreen. The lights and weather feature
// builds here; until then each operation only logs that it was requested.
#include "level/bus_setting_helper.h"
#include "level/requested.h"

namespace bus {

void BusSettingHelper::LightOnOff(int) { LogRequested(*this, "LightOnOff"); }
void BusSettingHelper::DropActive() { LogRequested(*this, "DropActive"); }
void BusSettingHelper::StopDropSequence() { LogRequested(*this, "StopDropSequence"); }
void BusSettingHelper::DeActiveDrop() { LogRequested(*this, "DeActiveDrop"); }

Sequence BusSettingHelper::WiperActive() {
    LogRequested(*this, "WiperActive");
    co_return;
}

Sequence BusSettingHelper::waitForDropActive() {
    LogRequested(*this, "waitForDropActive");
    co_return;
}

}  // namespace bus
