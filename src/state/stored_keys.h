// Every stored key of the save, by name, and the composed keys built from them.
#pragma once
#include <array>
#include <string>

namespace bus::keys {

// Progress and economy.
inline constexpr const char* kMoney = "Money";
inline constexpr const char* kLevel = "Level";
inline constexpr const char* kDistance = "Distance";
// Bus condition.
inline constexpr const char* kEnginePower = "EnginePower";
inline constexpr const char* kBusDistance = "BusDistance";
inline constexpr const char* kTireDistance = "TireDistance";
// Level resume.
inline constexpr const char* kSave = "Save";
inline constexpr const char* kSecondCity = "SecondCity";
inline constexpr const char* kX = "X";
inline constexpr const char* kY = "Y";
inline constexpr const char* kZ = "Z";
inline constexpr const char* kYR = "YR";
// Settings.
inline constexpr const char* kLanguage = "Language";
inline constexpr const char* kSound = "Sound";
inline constexpr const char* kQuality = "Quality";
inline constexpr const char* kDriveMode = "DriveMode";
inline constexpr const char* kMinimapNorthUp = "MinimapNorthUp";  // "Yes": north up; else heading up
// Buses, tyres and paint.
inline constexpr const char* kSelectedBus = "SelectedBus";
// Hand-offs and bookkeeping.
inline constexpr const char* kFirstTimePlay = "FirstTimePlay";
inline constexpr const char* kRewardType = "RewardType";
inline constexpr const char* kPathIndex = "PathIndex";

// The values yes/no facts are compared with, exactly and case-sensitively.
inline constexpr const char* kYes = "Yes";
inline constexpr const char* kNo = "No";
inline constexpr const char* kTrue = "true";
inline constexpr const char* kOn = "On";
inline constexpr const char* kOff = "Off";
inline constexpr const char* kHigh = "High";
inline constexpr const char* kLow = "Low";
inline constexpr const char* kUnlocked = "unlocked";

// The ten lockable cities, in the order their levels follow San Francisco.
inline constexpr std::array<const char*, 10> kCityKeys = {
    "LasVegas", "LosAngeles", "Denver", "Kansas", "Chicago",
    "NewYork", "SanAntonio", "NewOrleans", "Miami", "Phoenix"};

// Composed keys: a prefix and plain decimal numbers ("SelectedBus" + 3 is SelectedBus3).
inline std::string SelectedBusKey(int bus) { return kSelectedBus + std::to_string(bus); }
inline std::string TireKey(int bus) { return "Tire" + std::to_string(bus); }
inline std::string TireStyleKey(int bus, int style) { return "Tire" + std::to_string(bus) + std::to_string(style); }
inline std::string TextureKey(int bus, int paint) {
    return "Texture" + std::to_string(bus) + std::to_string(paint);
}

}  // namespace bus::keys
