// DrivingControlsFields: what the scene builder binds and the scenarios read, write and call.
#include "controls/driving_controls_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace bus {

// The builder is for BusSetting, not for this struct, because the operations listed below are
// BusSetting's own and the fields are reached through it as well.
void DrivingControlsFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(GrearButton) FIELD(ControlsPanel) FIELD(handBrakeImage) FIELD(pressHandBrake)
        FIELD(unPressHandBrake) FIELD(gearText) FIELD(autoGearButtonSetting) FIELD(manualGearButton)
        FIELD(gearAutoButtons) FIELD(activeSprite) FIELD(deActiveSprite) FIELD(soundOnButton)
        FIELD(soundOffButton) FIELD(highQualityButton) FIELD(lowQualityButton)
        FIELD(sensivitySlider) FIELD(tilt) FIELD(steering) FIELD(buttons) FIELD(CriuseButton)
        FIELD(criuseControlText) FIELD(criuseImage) FIELD(criuseOnSprite) FIELD(criuseOffSprite)
        FIELD(mapsCanvas) FIELD(mainDashboard) FIELD(engineStartButton);
    b
        STATIC(brake) STATIC(isCriuseControl) STATIC(busMaxSpeedOrignal) STATIC(criuseSpeed);
    // waitForSwitchEngineMsg is entered as a sequence, the others as plain operations.
    b
        OP(HandBrake) OP(CiuseOff) OP(CriuseControl) OP(GearD) OP(GearR) OP(GearUp) OP(GearDown) OP(AutoGear) OP(ManualGear)
        OP(ActiveGearButtonSprite) OP(ControlsOn) OP(SettingOK) OP(SensivitySet) OP(ChangeSensivity)
        OP(Tilt) OP(Button) OP(Steering) OP(SetImageType) OP(SoundON) OP(SoundOff) OP(SoundOnOff)
        OP(HighQuality) OP(LowQuality) OP(SetQualtity) OP(HornOn) OP(HornOff) OP(ActiveMapCanvas)
        OP(DeAcativeMapCanvas) SEQ(waitForSwitchEngineMsg) OP(StartEngineClick)
        OP(ResetDrivingControls);
}

// These values outlive every BusSetting object, and the cab rules read them at the vehicle's input
// step, so a handbrake left pulled would otherwise still hold after a restart. The zero speeds do
// no harm: CruiseRule returns before reading them while isCriuseControl is false. Keep the values
// equal to the initialisers in the header.
void DrivingControlsFields::ResetShared() {
    BusSetting::brake = false;
    BusSetting::isCriuseControl = false;
    BusSetting::busMaxSpeedOrignal = 0;
    BusSetting::criuseSpeed = 0;
}

}  // namespace bus
