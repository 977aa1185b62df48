// BusSetting: headlights, automatic night lighting, wiper and drive modes. The lights and drive
// modes feature builds here; until then each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::LightSwitch() { LogRequested(*this, "LightSwitch"); }
void BusSetting::AutoLightOn() { LogRequested(*this, "AutoLightOn"); }
void BusSetting::AutoLightOf() { LogRequested(*this, "AutoLightOf"); }
void BusSetting::WiperOnOff() { LogRequested(*this, "WiperOnOff"); }
void BusSetting::EcoMode() { LogRequested(*this, "EcoMode"); }
void BusSetting::NormalMode() { LogRequested(*this, "NormalMode"); }
void BusSetting::PowerMode() { LogRequested(*this, "PowerMode"); }
void BusSetting::DriveModeChange() { LogRequested(*this, "DriveModeChange"); }

}  // namespace bus
