// BusSetting: the cabin temperature, the A/C and the heater.
//
// Once the passengers are on board (and 150 s later) the cabin drifts 0.1 degrees a second
// towards the outside temperature of the sky; the A/C blocks warming, the heater blocks cooling.
// Comfort is 20 to 20.5 degrees: above it with the A/C off, or below it with the heater off, the
// passengers complain (a loss, rate-limited by the happiness lockout). The A/C cools 0.2 a second
// and the heater warms 0.2 a second, each stopping at exactly 20, so a cabin the A/C brought
// down is comfortable rather than a hair too cold. Switching one on switches the other off,
// sequence and all, so the two never pull against each other.
#include <algorithm>

#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/sky/sky_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rules/sky_readout.h"

namespace bus {

namespace {
constexpr float kComfortLow = 20.0f;
constexpr float kComfortHigh = 20.5f;
constexpr float kDrift = 0.1f;
constexpr float kControlStep = 0.2f;
constexpr double kBoardingWait = 150;

}  // namespace

Sequence BusSetting::WaitForTemprature() {
    co_await Seconds(kBoardingWait);
    // One cabin model per level: a second drop-off activation must not double the drift.
    if (!IsSequenceRunning(&BusSetting::InterTempratureControl)) StartSequence(&BusSetting::InterTempratureControl);
}

Sequence BusSetting::InterTempratureControl() {
    if (const SkySystem* sky = engine().FindFirstActive<SkySystem>()) outerTemprature = sky->Temperature();
    co_await Seconds(1);
    if (outerTemprature > interTemprature && !isAcActive) interTemprature += kDrift;
    else if (outerTemprature < interTemprature && !isHeaterActive) interTemprature -= kDrift;

    if (interTemprature > kComfortHigh && !isAcActive) {
        Show(acButton, true);
        HapplyLevelDetectWithAC();
    } else if (interTemprature < kComfortLow && !isHeaterActive) {
        Show(heaterButton, true);
        HapplyLevelDetectWithHeeter();
    }
    ShowDegrees(inerTempratureText, interTemprature);
    ShowDegrees(outerTempratureText, outerTemprature);
    StartSequence(&BusSetting::InterTempratureControl);
}

Sequence BusSetting::AcControl() {
    co_await Seconds(1);
    if (interTemprature > kComfortLow) interTemprature = std::max(kComfortLow, interTemprature - kControlStep);
    StartSequence(&BusSetting::AcControl);
}

Sequence BusSetting::HeaterControl() {
    co_await Seconds(1);
    if (interTemprature < kComfortLow) interTemprature = std::min(kComfortLow, interTemprature + kControlStep);
    StartSequence(&BusSetting::HeaterControl);
}

void BusSetting::ACButtonClick() {
    if (isAcActive) {
        StopSequences(&BusSetting::AcControl);
        isAcActive = false;
        if (acImage) acImage->sprite = acOffSprite;
        if (busSettingHelper) busSettingHelper->ACIconDeactive();
        return;
    }
    StopSequences(&BusSetting::HeaterControl);
    StopSequences(&BusSetting::AcControl);
    StartSequence(&BusSetting::AcControl);
    isAcActive = true;
    isHeaterActive = false;
    StartSequence(&BusSetting::HappyLevelUp);
    Show(msgPanel, false);
    if (acImage) acImage->sprite = acOnSprite;
    if (heaterImage) heaterImage->sprite = heaterOffSprite;
    if (busSettingHelper) {
        busSettingHelper->HeaterIconDeactive();
        busSettingHelper->ACIconActive();
    }
}

void BusSetting::HeaterButtonClick() {
    if (isHeaterActive) {
        isHeaterActive = false;
        StopSequences(&BusSetting::HeaterControl);
        if (heaterImage) heaterImage->sprite = heaterOffSprite;
        if (busSettingHelper) busSettingHelper->HeaterIconDeactive();
        return;
    }
    StopSequences(&BusSetting::AcControl);
    StopSequences(&BusSetting::HeaterControl);
    StartSequence(&BusSetting::HeaterControl);
    isAcActive = false;
    isHeaterActive = true;
    StartSequence(&BusSetting::HappyLevelUp);
    Show(msgPanel, false);
    if (acImage) acImage->sprite = acOffSprite;
    if (heaterImage) heaterImage->sprite = heaterOnSprite;
    if (busSettingHelper) {
        busSettingHelper->HeaterIconActive();
        busSettingHelper->ACIconDeactive();
    }
}

}  // namespace bus
