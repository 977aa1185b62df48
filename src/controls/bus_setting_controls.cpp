// BusSetting: handbrake, gears, cruise control, the settings panel, horn and map canvas. The
// driving controls feature builds here; until then each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::HandBrake() { LogRequested(*this, "HandBrake"); }
void BusSetting::CiuseOff() { LogRequested(*this, "CiuseOff"); }
void BusSetting::CriuseControl() { LogRequested(*this, "CriuseControl"); }
void BusSetting::GearD() { LogRequested(*this, "GearD"); }
void BusSetting::GearR() { LogRequested(*this, "GearR"); }
void BusSetting::AutoGear() { LogRequested(*this, "AutoGear"); }
void BusSetting::ManualGear() { LogRequested(*this, "ManualGear"); }
void BusSetting::ActiveGearButtonSprite() { LogRequested(*this, "ActiveGearButtonSprite"); }
void BusSetting::ControlsOn() { LogRequested(*this, "ControlsOn"); }
void BusSetting::SettingOK() { LogRequested(*this, "SettingOK"); }
void BusSetting::SensivitySet() { LogRequested(*this, "SensivitySet"); }
void BusSetting::ChangeSensivity() { LogRequested(*this, "ChangeSensivity"); }
void BusSetting::Tilt() { LogRequested(*this, "Tilt"); }
void BusSetting::Button() { LogRequested(*this, "Button"); }
void BusSetting::Steering() { LogRequested(*this, "Steering"); }
void BusSetting::SetImageType() { LogRequested(*this, "SetImageType"); }
void BusSetting::SoundON() { LogRequested(*this, "SoundON"); }
void BusSetting::SoundOff() { LogRequested(*this, "SoundOff"); }
void BusSetting::SoundOnOff() { LogRequested(*this, "SoundOnOff"); }
void BusSetting::HighQuality() { LogRequested(*this, "HighQuality"); }
void BusSetting::LowQuality() { LogRequested(*this, "LowQuality"); }
void BusSetting::SetQualtity() { LogRequested(*this, "SetQualtity"); }
void BusSetting::HornOn() { LogRequested(*this, "HornOn"); }
void BusSetting::HornOff() { LogRequested(*this, "HornOff"); }
void BusSetting::ActiveMapCanvas() { LogRequested(*this, "ActiveMapCanvas"); }
void BusSetting::DeAcativeMapCanvas() { LogRequested(*this, "DeAcativeMapCanvas"); }

Sequence BusSetting::waitForSwitchEngineMsg() {
    LogRequested(*this, "waitForSwitchEngineMsg");
    co_return;
}

}  // namespace bus
