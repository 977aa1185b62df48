// Everything the game loads from content/: the bus models, the levels in index order, the label
// wording and the brake-and-crash messages, all from the one folder.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/bus_model.h"
#include "content/level_data.h"
#include "level/brake_crash_messages.h"
#include "state/label_texts.h"

namespace bus {

// Six buses: the first-run ownership keys cover indexes 0..5, and with ten or more the
// "Tire" + bus and "Tire" + bus + style keys would collide.
inline constexpr int kBusModelCount = 6;
// The start city plus the ten cities that can be unlocked.
inline constexpr int kLevelCount = 11;
// Store keys of the lockable cities, in level order (level i + 1 is unlocked by key i).
inline constexpr std::array<std::string_view, 10> kCityUnlockKeys = {
    "LasVegas", "LosAngeles", "Denver", "Kansas", "Chicago", "NewYork", "SanAntonio", "NewOrleans", "Miami", "Phoenix"};

struct ContentSet {
    std::string dir;
    std::vector<BusModel> buses;   // kBusModelCount, by index
    std::vector<LevelData> levels;  // kLevelCount, by index
    // texts.json and brake_crash.json; empty in a set made by hand (tests), whose scenes then
    // read them from `dir` themselves.
    LabelTexts labels;
    BrakeAndCrashMessages brakeAndCrash;

    // "Level" and "SelectedBus" come from the store; an index out of range falls back to 0
    // rather than crash, so a damaged save still plays.
    const LevelData& LevelForIndex(int storedIndex) const;
    const BusModel& BusForIndex(int storedIndex) const;
};

}  // namespace bus
