// BusSetting: the bus garage (browse, buy, select, the figures panel, the garage advertisement).
// The garage feature builds here. UpdateSelectionText already picks the record of the bus on
// display, because every bus's set-up (InitializeBus) reads it; the rest of its refresh and the
// other operations only log that they were requested until then.
#include <string>

#include "economy/bus_selection.h"
#include "level/bus_setting.h"
#include "level/requested.h"
#include "platform/core/engine.h"

namespace bus {

void BusSetting::UpdateSelectionText() {
    const int i = selectedBusIndex;
    GameObject* display = i >= 0 && i < static_cast<int>(BusesSelection.size()) ? BusesSelection[i] : nullptr;
    BusSelection* record = display ? display->GetComponent<BusSelection>() : nullptr;
    if (record) {
        busSelection = record;
    } else {
        // Keep the last good record rather than leave the bus set-up without figures.
        engine().log().Write("UpdateSelectionText: no BusSelection for bus index " + std::to_string(i));
    }
    LogRequested(*this, "UpdateSelectionText");
}

void BusSetting::BusLocker() { LogRequested(*this, "BusLocker"); }
void BusSetting::NextBus() { LogRequested(*this, "NextBus"); }
void BusSetting::PreviouseBus() { LogRequested(*this, "PreviouseBus"); }
void BusSetting::SelectBus() { LogRequested(*this, "SelectBus"); }
void BusSetting::BuyBus() { LogRequested(*this, "BuyBus"); }
void BusSetting::WatchAds() { LogRequested(*this, "WatchAds"); }
void BusSetting::GiveReward() { LogRequested(*this, "GiveReward"); }

}  // namespace bus
