// BusSetting's fields for passenger happiness: the brake meter, the brake-and-crash messages and
// the lockout.
// Its operations are defined in rules/bus_setting_happiness.cpp.
#pragma once
#include <string>
#include <vector>

namespace bus {

class AudioSource;
class BusSetting;
struct AudioClip;
class Image;
template <class T>
class ClassBuilder;

struct HappinessFields {
    Image* breakeImage = nullptr;            // brake meter
    std::vector<std::string> breakAndCrashStringEnglish;  // entry i is one message in every list
    std::vector<std::string> breakAndCrashStringAfreaken;
    std::vector<std::string> breakAndCrashStringFrench;
    std::vector<std::string> breakAndCrashStringChinese;
    std::vector<std::string> breakAndCrashStringKorean;
    std::vector<std::string> breakAndCrashStringSpanish;
    std::vector<std::string> breakAndCrashStringHindi;
    std::vector<std::string> breakAndCrashStringTrukish;
    std::vector<std::string> breakAndCrashStringFilpino;
    std::vector<std::string> breakAndCrashStringRussian;
    std::vector<std::string> breakAndCrashStringGerman;
    bool isHappyDetect = true;               // (code) losses count; false for 4 s after each loss
    AudioSource* happinessAudio = nullptr;   // plays happinessDropSound at every loss
    const AudioClip* happinessDropSound = nullptr;

    // Class-wide shared values: not stored, kept across scene loads.
    static inline int happyLevel = 100;          // percent
    static inline bool isBreak = false;          // a hard brake is in progress
    static void ResetShared();  // back to their values at app start

    // The fields, shared values and operations by name (happiness_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
