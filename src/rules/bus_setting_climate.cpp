// BusSetting: the cabin temperature, the A/C and the heater. The climate feature builds here; until
// then each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::ACButtonClick() { LogRequested(*this, "ACButtonClick"); }
void BusSetting::HeaterButtonClick() { LogRequested(*this, "HeaterButtonClick"); }

Sequence BusSetting::WaitForTemprature() {
    LogRequested(*this, "WaitForTemprature");
    co_return;
}

Sequence BusSetting::InterTempratureControl() {
    LogRequested(*this, "InterTempratureControl");
    co_return;
}

Sequence BusSetting::AcControl() {
    LogRequested(*this, "AcControl");
    co_return;
}

Sequence BusSetting::HeaterControl() {
    LogRequested(*this, "HeaterControl");
    co_return;
}

}  // namespace bus
