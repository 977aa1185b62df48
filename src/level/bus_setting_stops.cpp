// BusSetting: the door button, boarding and alighting. The passenger stops builds here; until then
// each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::DoorOpenClose() { LogRequested(*this, "DoorOpenClose"); }
void BusSetting::DoorButtonActive() { LogRequested(*this, "DoorButtonActive"); }
void BusSetting::ActiveSit() { LogRequested(*this, "ActiveSit"); }
void BusSetting::DeActiveSit() { LogRequested(*this, "DeActiveSit"); }

Sequence BusSetting::SittingOrPlace() {
    LogRequested(*this, "SittingOrPlace");
    co_return;
}

}  // namespace bus
