// BusSetting: the distance meter, the distance to the drop stop and the ticket step. The fares
// feature builds here; until then each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::TicketPurchase() { LogRequested(*this, "TicketPurchase"); }
// The ticket panel's button has nothing to do: the ticket step goes on by itself.
void BusSetting::TicketCollectOk() {}

Sequence BusSetting::FarCalculate() {
    LogRequested(*this, "FarCalculate");
    co_return;
}

Sequence BusSetting::DitanceCalculate() {
    LogRequested(*this, "DitanceCalculate");
    co_return;
}

Sequence BusSetting::TicketCollectOkWait() {
    LogRequested(*this, "TicketCollectOkWait");
    co_return;
}

}  // namespace bus
