// BusSettingHelper's fields and operations by name, for the scene builder and the scenarios.
#include "level/bus_setting_helper.h"

#include "level/bus_setting.h"
#include "platform/anim/animator.h"
#include "platform/anim/light.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/overlay.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus {

// The name written is the member's own, so the two cannot drift apart.
#define FIELD(name) .Field(#name, &BusSettingHelper::name)
// For methods that run to their end in one call. The expansion starts with a dot, so entries
// written side by side form one call chain: OP(DGear) becomes .Op("DGear",
// &BusSettingHelper::DGear).
#define OP(name) .Op(#name, &BusSettingHelper::name)
// For methods that return a Sequence, which can wait between steps, such as the 2 s in
// WaitDoorClose.
#define SEQ(name) .Seq(#name, &BusSettingHelper::name)

// Registers by hand, so a new field or method stays unknown by name until it gets an entry here.
// Renaming a member also changes its registered name, and whatever looks up the old text must
// change with it.
void BusSettingHelper::Describe(ClassBuilder<BusSettingHelper>& b) {
    // Fields the game logic sets, such as index and pessengerCapacity, are listed beside those the
    // scene builder fills; the registration itself does not tell them apart.
    b FIELD(busSetting) FIELD(carControllerV3) FIELD(lights) FIELD(leftLight) FIELD(rightLight)
        FIELD(pessengerCapacity) FIELD(activeSetPessenger) FIELD(chaseCamera) FIELD(frontCamera)
        FIELD(dropActive) FIELD(isAutoLights) FIELD(isCriuse) FIELD(animator) FIELD(index) FIELD(deindex)
        FIELD(controls) FIELD(fuelPayPanel) FIELD(fuelFillingPanel) FIELD(msgText) FIELD(fillingText)
        FIELD(servicePayPanel) FIELD(isServiceChagne) FIELD(tirePayPanel) FIELD(isTireChagne)
        FIELD(washPayPanel) FIELD(wash) FIELD(isFuel) FIELD(fillImage) FIELD(FLTires) FIELD(FRTires)
        FIELD(RRTires) FIELD(RLTires) FIELD(ExtraFTires) FIELD(ExtraBTires) FIELD(is6Tire)
        FIELD(busIcon) FIELD(doorIcon) FIELD(wiperIcon) FIELD(enginIcon) FIELD(hazardIcon)
        FIELD(highBeamIcon) FIELD(lowBeamIcon) FIELD(handbrakeIcon) FIELD(criuseControlIcon)
        FIELD(heaterIcon) FIELD(acIcon) FIELD(leftIcon) FIELD(rightIcon) FIELD(normalIcon) FIELD(ecoIcon)
        FIELD(powerIcon) FIELD(petrolIcon) FIELD(mapIcon) FIELD(gearText) FIELD(engineStopSound)
        FIELD(engineStopClip) FIELD(UpCamera) FIELD(DownCamera);
    // isRain is static, so its address is a plain bool pointer rather than a pointer to member,
    // and one value serves every bus. The name is typed by hand here, so a rename must change
    // both.
    b.Static("isRain", &BusSettingHelper::isRain);

    // Sequences and plain operations share one chain; the return type decides the macro. OnEnabled
    // and the two trigger handlers, which override Component, have no entry, and neither has
    // ResetShared.
    b SEQ(InitializeBus)
        OP(BusIconActive) OP(BusIconDeactive) OP(DoorIconActive) OP(DoorIconDeactive)
        OP(WiperIconActive) OP(WiperIconDeactive) OP(EnginIconActive) OP(EnginIconDeactive)
        OP(HazardIconActive) OP(HazardIconDeactive) OP(HighBeamIconActive) OP(HighBeamIconDeactive)
        OP(LowBeamIconActive) OP(LowBeamIconDeactive) OP(HandBrakeIconActive) OP(HandBrakeIconDeactive)
        OP(CriuseIconActive) OP(CriuseIconDeactive) OP(HeaterIconActive) OP(HeaterIconDeactive)
        OP(ACIconActive) OP(ACIconDeactive) OP(LeftIconActive) OP(LeftIconDeactive)
        OP(RightIconActive) OP(RightIconDeactive) OP(PetrolIconActive) OP(PetrolIconDeactive)
        OP(MapIconActive) OP(MapIconDeactive) OP(NormalIconActive) OP(EcoIconActive) OP(PowerIconActive)
        OP(DGear) OP(RGear) OP(NGear) OP(EngineStopSoundPlay)
        OP(DoorOpen) OP(DoorClose) OP(ActivePessenger) OP(DeActivePessenger) SEQ(WaitDoorOpen) SEQ(WaitDoorClose)
        OP(LightOnOff) OP(DropActive) OP(StopDropSequence) OP(DeActiveDrop) SEQ(WiperActive)
        SEQ(waitForDropActive)
        OP(ActiveTire);
}

#undef FIELD
#undef OP
#undef SEQ

}  // namespace bus
