// HappinessFields: what the scene builder binds and the scenarios read, write and call.
#include "rules/happiness_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "platform/ui/image.h"

namespace bus {

// Registers the meter image, the message lists and the loss lockout flag as fields, and the score
// and brake flag as statics, because BusSetting objects share them. ResetShared puts those two
// back to their starting values.
void HappinessFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(breakeImage) FIELD(breakAndCrashStringEnglish) FIELD(breakAndCrashStringAfreaken)
        FIELD(breakAndCrashStringFrench) FIELD(breakAndCrashStringChinese)
        FIELD(breakAndCrashStringKorean) FIELD(breakAndCrashStringSpanish)
        FIELD(breakAndCrashStringHindi) FIELD(breakAndCrashStringTrukish)
        FIELD(breakAndCrashStringFilpino) FIELD(breakAndCrashStringRussian)
        FIELD(breakAndCrashStringGerman) FIELD(isHappyDetect);
    b
        STATIC(happyLevel) STATIC(isBreak);
    b
        OP(HappLevel) OP(HappyLevelDetect) OP(HapplyLevelDetectWithAC)
        OP(HapplyLevelDetectWithHeeter) SEQ(HappyLevelWait) SEQ(HappyLevelUp) SEQ(TimeToDetect);
}

// Statics outlive any one BusSetting, so without this the last score would carry over. From 100,
// two losses give 96, where gains begin to count.
void HappinessFields::ResetShared() {
    BusSetting::happyLevel = 100;
    BusSetting::isBreak = false;
}

}  // namespace bus
