// BusSetting's fields, shared values and operations by name: what the scene builder binds and the
// scenarios read, write and call. Fields are listed in declaration order.
#include "level/bus_setting.h"

#include "economy/bus_selection.h"
#include "level/bus_setting_helper.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/world/minimap.h"
#include "platform/world/vehicle_camera.h"
#include "rules/toot_plaza_trigger.h"

namespace bus {

// The name written is the member's own, so the two cannot drift apart.
#define FIELD(name) .Field(#name, &BusSetting::name)
#define STATIC(name) .Static(#name, &BusSetting::name)
#define OP(name) .Op(#name, &BusSetting::name)
#define SEQ(name) .Seq(#name, &BusSetting::name)

void BusSetting::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(Buses) FIELD(Bus) FIELD(startPosition) FIELD(controllerV3) FIELD(busSettingHelper)
        FIELD(driveCamera) FIELD(miniMap) FIELD(oldBus) FIELD(controls) FIELD(Maps)
        FIELD(moneyText) FIELD(totalMoneyText) FIELD(totalMoneyText1) FIELD(totalFareText)
        FIELD(enginePowerSlider) FIELD(happyLevelSlider) FIELD(powerImage) FIELD(lowPower)
        FIELD(fullPower) FIELD(msgText) FIELD(msgPanel) FIELD(audioSource) FIELD(messageSound)
        FIELD(envLoadingImage) FIELD(envLoadigSlider) FIELD(isSit) FIELD(DoorButton)
        FIELD(doorImage) FIELD(openSprite) FIELD(closeSprite) FIELD(doorAudioSource)
        FIELD(doorOpenClip) FIELD(isComplete) FIELD(distanceText) FIELD(totalFare)
        FIELD(fuelTankImage) FIELD(distance) FIELD(dropPoint) FIELD(ticketText) FIELD(ticketPanel)
        FIELD(OkButton) FIELD(busConditionImageForTicket) FIELD(washarrow1) FIELD(washarrow2)
        FIELD(busCapacityText) FIELD(ticketpurchased) FIELD(fuelFillImage)
        FIELD(levelCompletePanel) FIELD(happyLevelImage) FIELD(busConditionImage)
        FIELD(buttonsComplete) FIELD(distanceLevelText) FIELD(totalScoreText) FIELD(fineText)
        FIELD(youEarnText) FIELD(totalScore) FIELD(fineScore) FIELD(earnScore) FIELD(pausePanel)
        FIELD(driveCameraObject) FIELD(busSelectionCamera) FIELD(sanFrancisco) FIELD(losAngeles)
        FIELD(phoenix) FIELD(sanAntonio) FIELD(newOrleans) FIELD(miami) FIELD(lasVegas)
        FIELD(denver) FIELD(kansas) FIELD(chicago) FIELD(newYork)
        FIELD(levelActiveName) FIELD(GrearButton) FIELD(ControlsPanel) FIELD(handBrakeImage)
        FIELD(pressHandBrake) FIELD(unPressHandBrake) FIELD(gearText) FIELD(autoGearButtonSetting)
        FIELD(manualGearButton) FIELD(gearAutoButtons) FIELD(activeSprite) FIELD(deActiveSprite)
        FIELD(soundOnButton) FIELD(soundOffButton) FIELD(highQualityButton) FIELD(lowQualityButton)
        FIELD(sensivitySlider) FIELD(tilt) FIELD(steering) FIELD(buttons) FIELD(CriuseButton)
        FIELD(criuseControlText) FIELD(criuseImage) FIELD(criuseOnSprite) FIELD(criuseOffSprite)
        FIELD(mapsCanvas) FIELD(mainDashboard) FIELD(WiperText) FIELD(wiperImage)
        FIELD(wiperSpriteOn) FIELD(wiperSpriteOff) FIELD(wiperAnimator) FIELD(wiperspeed)
        FIELD(driveModeImage) FIELD(normalMode) FIELD(ecoMode) FIELD(powerMode)
        FIELD(normalModeButton) FIELD(ecoModeButton) FIELD(powerModeButton) FIELD(a)
        FIELD(highBheem) FIELD(highBheemOn) FIELD(hightBheemOff) FIELD(lowBheem) FIELD(lowBheemOn)
        FIELD(lowBheemOff) FIELD(isAcActive) FIELD(isHeaterActive) FIELD(outerTemprature)
        FIELD(interTemprature) FIELD(acButton) FIELD(heaterButton) FIELD(inerTempratureText)
        FIELD(outerTempratureText) FIELD(heaterImage) FIELD(heaterOnSprite) FIELD(heaterOffSprite)
        FIELD(acImage) FIELD(acOnSprite) FIELD(acOffSprite) FIELD(breakeImage)
        FIELD(breakAndCrashStringEnglish) FIELD(breakAndCrashStringAfreaken)
        FIELD(breakAndCrashStringFrench) FIELD(breakAndCrashStringChinese)
        FIELD(breakAndCrashStringKorean) FIELD(breakAndCrashStringSpanish)
        FIELD(breakAndCrashStringHindi) FIELD(breakAndCrashStringTrukish)
        FIELD(breakAndCrashStringFilpino) FIELD(breakAndCrashStringRussian)
        FIELD(breakAndCrashStringGerman) FIELD(isHappyDetect) FIELD(isSpeedLimit)
        FIELD(speedLimitText) FIELD(msgTextSpeedLimit) FIELD(msgPannelSpeedLimit)
        FIELD(tollPlazaPanel) FIELD(plazaTrigger) FIELD(msgTextFine) FIELD(msgPanelFine)
        FIELD(trafficController) FIELD(fuelAmoutSelectionPanel) FIELD(amountTextSelect)
        FIELD(fuelPriceTextSelect) FIELD(fuelSlider) FIELD(fuelFillPanel) FIELD(amountText)
        FIELD(fuelPriceText) FIELD(okButtonFill) FIELD(lowFuelPanel) FIELD(fuelSliderFill)
        FIELD(fuelfillShowImage) FIELD(fuelAmount) FIELD(fillAmount) FIELD(fuelPoint)
        FIELD(requestOilChangePanel) FIELD(requestTireChangePanel) FIELD(washPanel)
        FIELD(washRequestPanel) FIELD(tireChangePay) FIELD(tireChangePanel) FIELD(tireChangeImage)
        FIELD(servicePayPanel) FIELD(servicePanel) FIELD(serviceImage) FIELD(engineButton)
        FIELD(engineOff) FIELD(engineOn) FIELD(ResetPanel) FIELD(rescuePanel) FIELD(BusesSelection)
        FIELD(BusesPrice) FIELD(nextSelection) FIELD(previouse) FIELD(selectBus) FIELD(buyBus)
        FIELD(lockIcon) FIELD(priceText) FIELD(lowMoneyPanel) FIELD(enginePowerText)
        FIELD(maxSpeedText) FIELD(totalGearText) FIELD(pessengerCapacityText) FIELD(ecoText)
        FIELD(criouseText) FIELD(autoLightText) FIELD(absText) FIELD(espText) FIELD(gearSystem)
        FIELD(ecoPanel) FIELD(autoGearButton) FIELD(busSelectionButton) FIELD(busSelection)
        FIELD(adsLoadingPanel);

    b
        STATIC(isWiper) STATIC(isWashAble) STATIC(brake) STATIC(lights) STATIC(isCriuseControl)
        STATIC(busMaxSpeedOrignal) STATIC(criuseSpeed) STATIC(happyLevel) STATIC(isBreak)
        STATIC(speedLimit) STATIC(pessengerCount) STATIC(ticketPrice) STATIC(totalLevelDistance)
        STATIC(selectedBusIndex) STATIC(isdoorOpen);

    // Two operations share the name ChangeTire: the tyre change (no argument) comes first, the
    // garage's tyre preview (a style index) second; ClassInfo::Op(name) finds the first.
    b
        OP(BusActive) OP(UpdateText) OP(LoadingEnv) OP(StartLevelSequences) OP(StopLevelSequences)
        SEQ(ShowMsgText) SEQ(WaitInitialize) SEQ(WaitforActive) SEQ(SceneActive)
        SEQ(LoadingEnvWait) SEQ(EnvSliderLoading) OP(DoorOpenClose) OP(DoorButtonActive)
        OP(ActiveSit) OP(DeActiveSit) SEQ(SittingOrPlace) OP(TicketPurchase) OP(TicketCollectOk)
        SEQ(FarCalculate) SEQ(DitanceCalculate) SEQ(TicketCollectOkWait) OP(LevelComplete)
        OP(Restart) OP(Home) OP(Next) OP(Pause) OP(Resume) OP(SelectLevel) OP(ActiveNextLevelPanel)
        SEQ(LevelCompleteCount) OP(HappLevel) OP(HappyLevelDetect) OP(HapplyLevelDetectWithAC)
        OP(HapplyLevelDetectWithHeeter) SEQ(HappyLevelWait) SEQ(HappyLevelUp) SEQ(TimeToDetect)
        OP(ACButtonClick) OP(HeaterButtonClick) SEQ(WaitForTemprature) SEQ(InterTempratureControl)
        SEQ(AcControl) SEQ(HeaterControl) OP(StartSpeedLimit) OP(EndSpeedLimit) OP(CheckOverSpeed)
        SEQ(SetSpeedLimit) SEQ(SpeedLimitEnd) SEQ(EndSpeed) OP(TrafficLightFine)
        OP(ActiveTollPlaza) OP(TollPay) OP(ActiveTrafficController) SEQ(FineTextShow) OP(HandBrake)
        OP(CiuseOff) OP(CriuseControl) OP(GearD) OP(GearR) OP(AutoGear) OP(ManualGear)
        OP(ActiveGearButtonSprite) OP(ControlsOn) OP(SettingOK) OP(SensivitySet)
        OP(ChangeSensivity) OP(Tilt) OP(Button) OP(Steering) OP(SetImageType) OP(SoundON)
        OP(SoundOff) OP(SoundOnOff) OP(HighQuality) OP(LowQuality) OP(SetQualtity) OP(HornOn)
        OP(HornOff) OP(ActiveMapCanvas) OP(DeAcativeMapCanvas) SEQ(waitForSwitchEngineMsg)
        OP(LightSwitch) OP(AutoLightOn) OP(AutoLightOf) OP(WiperOnOff) OP(EcoMode) OP(NormalMode)
        OP(PowerMode) OP(DriveModeChange) OP(FuelSliderValueSet) OP(AmountCalculate)
        OP(FuelPayClick) OP(SkipForFuel) OP(FuelOK) OP(ResetfuelAmout) OP(SetFuelPoint)
        OP(LowFuelPanelActive) OP(PayEmergencyFuel) OP(WatchAdsFuel) OP(SkipFuel)
        OP(GiveEmergencyFuelReward) OP(EmergencyFuel) SEQ(FuelFillingWait) SEQ(WaitForFuelActive)
        OP(BusServiceMsg) OP(OilChangeYes) OP(OilChangeNo) OP(ServicePayClick) OP(SkipForService)
        OP(BusService) OP(CheckTireChange) OP(TireChangeYes) OP(TireChangeNo) OP(ChangeTireClick)
        OP(SkipForTireChange)
        .Op("ChangeTire", static_cast<void (BusSetting::*)()>(&BusSetting::ChangeTire)) OP(WashMsg)
        OP(WashYes) OP(WashNo) OP(PayForBusWash) OP(SkipForWash) OP(BusWashed) SEQ(ServiceWait)
        SEQ(ChangeTireWait) SEQ(WashedEnd) OP(RescuePanelActive) OP(RescueBusWithMoney)
        OP(RescueWatchAD) OP(GiveRescureReward) OP(RescueBus) OP(ResetActive) OP(ResetBusWithMoney)
        OP(ResetWatchAd) OP(GiveResetReward) OP(ResetBus) OP(UpdateSelectionText) OP(BusLocker)
        OP(NextBus) OP(PreviouseBus) OP(SelectBus) OP(BuyBus) OP(WatchAds) OP(GiveReward)
        OP(ChangeColor)
        .Op("ChangeTire", static_cast<void (BusSetting::*)(int)>(&BusSetting::ChangeTire))
        OP(BuyTexture) OP(BuyTire) OP(SelectTexture) OP(SelectTire);
}

#undef FIELD
#undef STATIC
#undef OP
#undef SEQ

}  // namespace bus
