// The messages shown when passengers are upset by hard braking or a crash, one list per language.
//
// content/brake_crash.json is {"messages": {"English": [...], ..., "Turkish": [...]}}: all eleven
// lists, at least one message each, every list as long as the English one (entry i is the same
// message in every language, because the level controller draws i from the English list and
// shows entry i of the player's list). A file that breaks that is rejected at load with a
// ContentError naming the file and the list.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "state/language.h"

namespace bus {

class BusSetting;

struct BrakeAndCrashMessages {
    std::array<std::vector<std::string>, kLanguageCount> lists;  // by LanguageId
    std::size_t count() const { return lists[IndexOf(LanguageId::English)].size(); }
};

BrakeAndCrashMessages LoadBrakeAndCrashMessages(const std::string& path,
                                                const std::string& fileLabel = "brake_crash.json");
BrakeAndCrashMessages ParseBrakeAndCrashMessages(const nlohmann::json& document, const std::string& fileLabel);

// The level controller's list for a language (its fields keep their own spellings).
std::vector<std::string>& BrakeAndCrashList(BusSetting& busSetting, LanguageId language);
const std::vector<std::string>& BrakeAndCrashList(const BusSetting& busSetting, LanguageId language);

// Puts the eleven lists into the level controller's breakAndCrashString<Language> fields.
void FillBrakeAndCrashLists(BusSetting& busSetting, const BrakeAndCrashMessages& messages);

}  // namespace bus
