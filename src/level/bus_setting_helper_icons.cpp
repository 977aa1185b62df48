// BusSettingHelper: the dashboard icons of the bus model, its gear letter and engine-stop sound.
#include "level/bus_setting_helper.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/show.h"
#include "platform/ui/text.h"

namespace bus {

namespace {
// Replaces the label's whole text, so the last gear call wins. A null label is skipped here, which
// spares the three gear methods their own check.
void Letter(Text* label, const char* letter) {
    if (label) label->text = letter;
}
}  // namespace

// BusSetting::WaitInitialize drives this pair from the stored engine power: 64 shows the icon, 65
// hides it.
void BusSettingHelper::BusIconActive() { Show(busIcon, true); }
void BusSettingHelper::BusIconDeactive() { Show(busIcon, false); }
void BusSettingHelper::DoorIconActive() { Show(doorIcon, true); }
void BusSettingHelper::DoorIconDeactive() { Show(doorIcon, false); }
void BusSettingHelper::WiperIconActive() { Show(wiperIcon, true); }
void BusSettingHelper::WiperIconDeactive() { Show(wiperIcon, false); }
// BusSetting::WaitforActive shows this icon on a fresh start when no wash is due and the stored
// engine power is 50 or less; 51 leaves it alone.
void BusSettingHelper::EnginIconActive() { Show(enginIcon, true); }
void BusSettingHelper::EnginIconDeactive() { Show(enginIcon, false); }
void BusSettingHelper::HazardIconActive() { Show(hazardIcon, true); }
void BusSettingHelper::HazardIconDeactive() { Show(hazardIcon, false); }
// The two beam icons are independent: showing one does not hide the other, so a caller that
// switches beams must also call the matching Deactive method.
void BusSettingHelper::HighBeamIconActive() { Show(highBeamIcon, true); }
void BusSettingHelper::HighBeamIconDeactive() { Show(highBeamIcon, false); }
void BusSettingHelper::LowBeamIconActive() { Show(lowBeamIcon, true); }
void BusSettingHelper::LowBeamIconDeactive() { Show(lowBeamIcon, false); }
void BusSettingHelper::HandBrakeIconActive() { Show(handbrakeIcon, true); }
void BusSettingHelper::HandBrakeIconDeactive() { Show(handbrakeIcon, false); }
void BusSettingHelper::CriuseIconActive() { Show(criuseControlIcon, true); }
void BusSettingHelper::CriuseIconDeactive() { Show(criuseControlIcon, false); }
void BusSettingHelper::HeaterIconActive() { Show(heaterIcon, true); }
void BusSettingHelper::HeaterIconDeactive() { Show(heaterIcon, false); }
void BusSettingHelper::ACIconActive() { Show(acIcon, true); }
void BusSettingHelper::ACIconDeactive() { Show(acIcon, false); }
void BusSettingHelper::LeftIconActive() { Show(leftIcon, true); }
void BusSettingHelper::LeftIconDeactive() { Show(leftIcon, false); }
void BusSettingHelper::RightIconActive() { Show(rightIcon, true); }
void BusSettingHelper::RightIconDeactive() { Show(rightIcon, false); }
void BusSettingHelper::PetrolIconActive() { Show(petrolIcon, true); }
void BusSettingHelper::PetrolIconDeactive() { Show(petrolIcon, false); }
void BusSettingHelper::MapIconActive() { Show(mapIcon, true); }
void BusSettingHelper::MapIconDeactive() { Show(mapIcon, false); }

// No drive mode is remembered here. Each of the three methods sets all three icons, so the result
// is the same whichever mode was shown before and however often it is called. A further mode icon
// would have to be hidden in each of them.
void BusSettingHelper::NormalIconActive() {
    Show(normalIcon, true);
    Show(ecoIcon, false);
    Show(powerIcon, false);
}

void BusSettingHelper::EcoIconActive() {
    Show(normalIcon, false);
    Show(ecoIcon, true);
    Show(powerIcon, false);
}

void BusSettingHelper::PowerIconActive() {
    Show(normalIcon, false);
    Show(ecoIcon, false);
    Show(powerIcon, true);
}

// Changes only the dashboard letter; the vehicle's own gear is not touched, so the caller has to
// keep the two in step.
void BusSettingHelper::DGear() { Letter(gearText, "D"); }
void BusSettingHelper::RGear() { Letter(gearText, "R"); }
void BusSettingHelper::NGear() { Letter(gearText, "N"); }

// The bus's own source plays its own clip, so each model can sound different; a bus with no
// engineStopSound stays silent.
void BusSettingHelper::EngineStopSoundPlay() {
    if (engineStopSound) engineStopSound->PlayOneShot(engineStopClip);
}

}  // namespace bus
