// BusSetting: rescue to the last save point and the upright reset. The rescue feature builds here;
// until then each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::RescuePanelActive() { LogRequested(*this, "RescuePanelActive"); }
void BusSetting::RescueBusWithMoney() { LogRequested(*this, "RescueBusWithMoney"); }
void BusSetting::RescueWatchAD() { LogRequested(*this, "RescueWatchAD"); }
void BusSetting::GiveRescureReward() { LogRequested(*this, "GiveRescureReward"); }
void BusSetting::RescueBus() { LogRequested(*this, "RescueBus"); }
void BusSetting::ResetActive() { LogRequested(*this, "ResetActive"); }
void BusSetting::ResetBusWithMoney() { LogRequested(*this, "ResetBusWithMoney"); }
void BusSetting::ResetWatchAd() { LogRequested(*this, "ResetWatchAd"); }
void BusSetting::GiveResetReward() { LogRequested(*this, "GiveResetReward"); }
void BusSetting::ResetBus() { LogRequested(*this, "ResetBus"); }

}  // namespace bus
