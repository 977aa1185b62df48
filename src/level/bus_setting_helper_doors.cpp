// BusSettingHelper: the door, its cameras and the seats. The door and seating feature builds here;
// until then each operation only logs that it was requested.
#include "level/bus_setting_helper.h"
#include "level/requested.h"

namespace bus {

void BusSettingHelper::DoorOpen() { LogRequested(*this, "DoorOpen"); }
void BusSettingHelper::DoorClose() { LogRequested(*this, "DoorClose"); }
void BusSettingHelper::ActivePessenger() { LogRequested(*this, "ActivePessenger"); }
void BusSettingHelper::DeActivePessenger() { LogRequested(*this, "DeActivePessenger"); }

Sequence BusSettingHelper::WaitDoorOpen() {
    LogRequested(*this, "WaitDoorOpen");
    co_return;
}

Sequence BusSettingHelper::WaitDoorClose() {
    LogRequested(*this, "WaitDoorClose");
    co_return;
}

}  // namespace bus
