// BusSetting: passenger happiness: the brake meter, losses and gains.
//
// Losses cost 2 points and lock further losses out for 4 s of game time; the score stops at 0,
// so a long unhappy drive fines the whole fare at worst and never takes money away. Every loss
// plays a short drop sound; a brake or crash message opens the message panel like the cabin's
// complaints do, or the player would never see it. Gains add 4 points a second for 5 s while
// the score is 96 or less, so they never pass 100.
#include "level/bus_setting.h"
#include "level/brake_crash_messages.h"
#include "level/level_store.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/language.h"
#include "state/message_catalogue.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
constexpr int kLoss = 2;
constexpr int kGain = 4;
constexpr double kLockout = 4;       // game seconds after a loss in which no loss counts
constexpr float kMeterStep = 0.03f;  // brake meter fill per step
constexpr double kMeterWait = 0.2;

// A loss that the lockout lets through: the score, the slider, the lockout. False when locked out.
bool TakeLoss(BusSetting& s) {
    if (!s.isHappyDetect) return false;
    BusSetting::happyLevel = BusSetting::happyLevel > kLoss ? BusSetting::happyLevel - kLoss : 0;
    if (s.happyLevelSlider) s.happyLevelSlider->SetValue(static_cast<float>(BusSetting::happyLevel));
    if (s.happinessAudio) s.happinessAudio->PlayOneShot(s.happinessDropSound);
    s.isHappyDetect = false;
    s.StartSequence(&BusSetting::TimeToDetect);
    return true;
}

void ClimateLoss(BusSetting& s, const CatalogueMessage& message) {
    if (!TakeLoss(s)) return;
    if (s.msgText)
        if (auto text = Localise(message, LevelStore(s.engine()).ReadStringRef(keys::kLanguage)))
            s.msgText->text = *text;
    s.StartSequence(&BusSetting::ShowMsgText);
}

}  // namespace

void BusSetting::HappLevel() { StartSequence(&BusSetting::HappyLevelWait); }

void BusSetting::HappyLevelDetect() {
    if (!TakeLoss(*this)) return;
    // The lists are checked at load to be equally long and not empty; an empty set (a scene
    // without content) still costs the points but has nothing to say.
    const std::size_t n = breakAndCrashStringEnglish.size();
    if (n == 0) return;
    const int i = engine().random().Range(0, static_cast<int>(n));
    const auto language = MatchLanguage(Store().ReadStringRef(keys::kLanguage));
    if (!language) return;
    const std::vector<std::string>& list = BrakeAndCrashList(*this, *language);
    if (static_cast<std::size_t>(i) >= list.size()) return;
    if (msgText) msgText->text = list[i];
    StartSequence(&BusSetting::ShowMsgText);
}

void BusSetting::HapplyLevelDetectWithAC() { ClimateLoss(*this, messages::kHotWeatherTurnOnAc); }
void BusSetting::HapplyLevelDetectWithHeeter() { ClimateLoss(*this, messages::kColdWeatherTurnOnHeater); }

Sequence BusSetting::HappyLevelWait() {
    if (breakeImage) breakeImage->SetFillAmount(breakeImage->fillAmount() + (isBreak ? kMeterStep : -kMeterStep));
    co_await Seconds(kMeterWait);
    const float fill = breakeImage ? breakeImage->fillAmount() : 0.0f;
    if (fill == 1.0f) {
        HappyLevelDetect();
        isBreak = false;
    }
    // An empty meter folds every parallel meter sequence into the one started below.
    if (fill == 0.0f) StopSequences(&BusSetting::HappyLevelWait);
    StartSequence(&BusSetting::HappyLevelWait);
}

Sequence BusSetting::HappyLevelUp() {
    for (int step = 0; step < 5; ++step) {
        if (happyLevel <= 100 - kGain) {
            happyLevel += kGain;
            engine().log().Write("happy Level");
        }
        if (happyLevelSlider) happyLevelSlider->SetValue(static_cast<float>(happyLevel));
        co_await Seconds(1);
    }
}

Sequence BusSetting::TimeToDetect() {
    co_await Seconds(kLockout);
    isHappyDetect = true;
}

}  // namespace bus
