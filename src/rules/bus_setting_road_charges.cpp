// BusSetting: red-light fines, toll plazas and switching the traffic on. The road charges feature
// builds here; until then each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::TrafficLightFine() { LogRequested(*this, "TrafficLightFine"); }
void BusSetting::ActiveTollPlaza(TootPlazaTrigger*) { LogRequested(*this, "ActiveTollPlaza"); }
void BusSetting::TollPay() { LogRequested(*this, "TollPay"); }
void BusSetting::ActiveTrafficController() { LogRequested(*this, "ActiveTrafficController"); }

Sequence BusSetting::FineTextShow() {
    LogRequested(*this, "FineTextShow");
    co_return;
}

}  // namespace bus
