// BusSetting by name: the shared core's fields and start-up operations, then each feature's block
// in the order the features were built. The order matters once: the tyre change (service) is
// registered before the garage's tyre preview of the same name.
#include "level/bus_setting.h"

#include "level/bus_setting_describe.h"
#include "level/bus_setting_helper.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/world/minimap.h"
#include "platform/world/vehicle_camera.h"

namespace bus {

void BusSetting::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(Buses) FIELD(Bus) FIELD(startPosition) FIELD(controllerV3) FIELD(busSettingHelper)
        FIELD(driveCamera) FIELD(miniMap) FIELD(oldBus) FIELD(controls) FIELD(Maps)
        FIELD(moneyText) FIELD(totalMoneyText) FIELD(totalMoneyText1) FIELD(totalFareText)
        FIELD(enginePowerSlider) FIELD(happyLevelSlider) FIELD(powerImage) FIELD(lowPower)
        FIELD(fullPower) FIELD(msgText) FIELD(msgPanel) FIELD(audioSource) FIELD(messageSound)
        FIELD(envLoadingImage) FIELD(envLoadigSlider);
    b STATIC(totalLevelDistance);
    b
        OP(BusActive) OP(UpdateText) OP(LoadingEnv) OP(StartLevelSequences) OP(StopLevelSequences)
        SEQ(ShowMsgText) SEQ(WaitInitialize) SEQ(WaitforActive) SEQ(SceneActive)
        SEQ(LoadingEnvWait) SEQ(EnvSliderLoading);

    StopsFields::Describe(b);
    FaresFields::Describe(b);
    CompletionFields::Describe(b);
    HappinessFields::Describe(b);
    ClimateFields::Describe(b);
    SpeedLimitFields::Describe(b);
    RoadChargesFields::Describe(b);
    DrivingControlsFields::Describe(b);
    LightsFields::Describe(b);
    FuelFields::Describe(b);
    ServiceFields::Describe(b);
    RescueFields::Describe(b);
    GarageFields::Describe(b);
}

void BusSetting::ResetShared() {
    totalLevelDistance = 0;
    StopsFields::ResetShared();
    FaresFields::ResetShared();
    HappinessFields::ResetShared();
    SpeedLimitFields::ResetShared();
    DrivingControlsFields::ResetShared();
    LightsFields::ResetShared();
    ServiceFields::ResetShared();
    GarageFields::ResetShared();
}

}  // namespace bus
