// BusSetting: maintenance requests, oil service, tyre change and wash. The maintenance feature
// builds here; until then each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::BusServiceMsg() { LogRequested(*this, "BusServiceMsg"); }
void BusSetting::OilChangeYes() { LogRequested(*this, "OilChangeYes"); }
void BusSetting::OilChangeNo() { LogRequested(*this, "OilChangeNo"); }
void BusSetting::ServicePayClick() { LogRequested(*this, "ServicePayClick"); }
void BusSetting::SkipForService() { LogRequested(*this, "SkipForService"); }
void BusSetting::BusService() { LogRequested(*this, "BusService"); }
void BusSetting::CheckTireChange() { LogRequested(*this, "CheckTireChange"); }
void BusSetting::TireChangeYes() { LogRequested(*this, "TireChangeYes"); }
void BusSetting::TireChangeNo() { LogRequested(*this, "TireChangeNo"); }
void BusSetting::ChangeTireClick() { LogRequested(*this, "ChangeTireClick"); }
void BusSetting::SkipForTireChange() { LogRequested(*this, "SkipForTireChange"); }
void BusSetting::ChangeTire() { LogRequested(*this, "ChangeTire"); }
void BusSetting::WashMsg() { LogRequested(*this, "WashMsg"); }
void BusSetting::WashYes() { LogRequested(*this, "WashYes"); }
void BusSetting::WashNo() { LogRequested(*this, "WashNo"); }
void BusSetting::PayForBusWash() { LogRequested(*this, "PayForBusWash"); }
void BusSetting::SkipForWash() { LogRequested(*this, "SkipForWash"); }
void BusSetting::BusWashed() { LogRequested(*this, "BusWashed"); }

Sequence BusSetting::ServiceWait() {
    LogRequested(*this, "ServiceWait");
    co_return;
}

Sequence BusSetting::ChangeTireWait() {
    LogRequested(*this, "ChangeTireWait");
    co_return;
}

Sequence BusSetting::WashedEnd() {
    LogRequested(*this, "WashedEnd");
    co_return;
}

}  // namespace bus
