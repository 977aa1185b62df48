// BusSetting: fuel points, filling and emergency fuel. The fuel feature builds here; until then
// each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::FuelSliderValueSet() { LogRequested(*this, "FuelSliderValueSet"); }
void BusSetting::AmountCalculate() { LogRequested(*this, "AmountCalculate"); }
void BusSetting::FuelPayClick() { LogRequested(*this, "FuelPayClick"); }
void BusSetting::SkipForFuel() { LogRequested(*this, "SkipForFuel"); }
void BusSetting::FuelOK() { LogRequested(*this, "FuelOK"); }
void BusSetting::ResetfuelAmout() { LogRequested(*this, "ResetfuelAmout"); }
void BusSetting::SetFuelPoint(GameObject*) { LogRequested(*this, "SetFuelPoint"); }
void BusSetting::LowFuelPanelActive() { LogRequested(*this, "LowFuelPanelActive"); }
void BusSetting::PayEmergencyFuel() { LogRequested(*this, "PayEmergencyFuel"); }
void BusSetting::WatchAdsFuel() { LogRequested(*this, "WatchAdsFuel"); }
void BusSetting::SkipFuel() { LogRequested(*this, "SkipFuel"); }
void BusSetting::GiveEmergencyFuelReward() { LogRequested(*this, "GiveEmergencyFuelReward"); }
void BusSetting::EmergencyFuel() { LogRequested(*this, "EmergencyFuel"); }

Sequence BusSetting::FuelFillingWait() {
    LogRequested(*this, "FuelFillingWait");
    co_return;
}

Sequence BusSetting::WaitForFuelActive() {
    LogRequested(*this, "WaitForFuelActive");
    co_return;
}

}  // namespace bus
