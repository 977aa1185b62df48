/*
 * Turns the message file into one list per language and copies the lists into the level
 * controller. Parsing checks the outer object, then the language keys, then each list, and last
 * that the lengths agree; the first failure throws, so a caller never receives a partly filled
 * result. Filling writes through the same language-to-field switch that the const lookup reads
 * with, so the two cannot disagree.
 */
#include "level/brake_crash_messages.h"

#include <nlohmann/json.hpp>

#include "content/content_error.h"
#include "content/json_field.h"
#include "level/bus_setting.h"

namespace bus {
namespace {

// True for the empty string too, because the search then finds no other character.
bool IsBlank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::vector<std::string> ParseList(const nlohmann::json& messages, std::string_view language,
                                   const std::string& file) {
    const std::string field = "messages." + std::string(language);
    const auto it = messages.find(language);
    if (it == messages.end()) throw ContentError(file, field, "missing: every language needs its list");
    if (!it->is_array() || it->empty())
        throw ContentError(file, field, "expected a list of at least one message");
    std::vector<std::string> list;
    list.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        // Indexes count from zero, so a bad third English entry is reported as
        // "messages.English[2]".
        const std::string where = field + "[" + std::to_string(i) + "]";
        if (!entry.is_string()) throw ContentError(file, where, std::string("expected a string, got ") + entry.type_name());
        list.push_back(entry.get<std::string>());
        if (IsBlank(list.back())) throw ContentError(file, where, "empty: every message needs a text to show");
    }
    return list;
}

}  // namespace

BrakeAndCrashMessages ParseBrakeAndCrashMessages(const nlohmann::json& document, const std::string& fileLabel) {
    if (!document.is_object()) throw ContentError(fileLabel, "(document)", "expected an object with \"messages\"");
    const auto messages = document.find("messages");
    if (messages == document.end()) throw ContentError(fileLabel, "messages", "missing field");
    if (!messages->is_object()) throw ContentError(fileLabel, "messages", "expected an object of lists by language");
    // ParseList asks only for the known names, so without this check an extra list under a
    // misspelt name would be ignored silently.
    for (const auto& [key, list] : messages->items())
        if (!MatchLanguage(key)) throw ContentError(fileLabel, "messages." + key, "not one of the eleven languages");

    BrakeAndCrashMessages out;
    for (std::size_t i = 0; i < kLanguageCount; ++i) out.lists[i] = ParseList(*messages, kLanguageNames[i], fileLabel);
    // At least 1, since ParseList refuses an empty list. With 5 English and 4 German messages, a
    // draw of 4 would run past the German list, hence the exact match.
    const std::size_t n = out.count();
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        if (out.lists[i].size() != n)
            throw ContentError(fileLabel, "messages." + std::string(kLanguageNames[i]),
                               "has " + std::to_string(out.lists[i].size()) + " messages but English has " +
                                   std::to_string(n) + ": entry i must be the same message in every language");
    return out;
}

BrakeAndCrashMessages LoadBrakeAndCrashMessages(const std::string& path, const std::string& fileLabel) {
    return ParseBrakeAndCrashMessages(ReadJsonFile(path, fileLabel), fileLabel);
}

// The result refers to the field inside b, so it lasts only as long as b does.
const std::vector<std::string>& BrakeAndCrashList(const BusSetting& b, LanguageId language) {
    switch (language) {
        case LanguageId::English: return b.breakAndCrashStringEnglish;
        case LanguageId::Afrikaans: return b.breakAndCrashStringAfreaken;
        case LanguageId::Chinese: return b.breakAndCrashStringChinese;
        case LanguageId::Filipino: return b.breakAndCrashStringFilpino;
        case LanguageId::French: return b.breakAndCrashStringFrench;
        case LanguageId::German: return b.breakAndCrashStringGerman;
        case LanguageId::Hindi: return b.breakAndCrashStringHindi;
        case LanguageId::Korean: return b.breakAndCrashStringKorean;
        case LanguageId::Russian: return b.breakAndCrashStringRussian;
        case LanguageId::Spanish: return b.breakAndCrashStringSpanish;
        case LanguageId::Turkish: return b.breakAndCrashStringTrukish;
    }
    return b.breakAndCrashStringEnglish;  // not reached: the switch covers every language
}

std::vector<std::string>& BrakeAndCrashList(BusSetting& b, LanguageId language) {
    // The cast to const selects the overload above; without it this function would call itself
    // endlessly. Dropping const again is allowed because b came in non-const.
    return const_cast<std::vector<std::string>&>(BrakeAndCrashList(static_cast<const BusSetting&>(b), language));
}

// Replaces whatever the fields held and copies the texts, so messages need not outlive the call.
// The cast relies on LanguageId values running from 0 without gaps.
void FillBrakeAndCrashLists(BusSetting& busSetting, const BrakeAndCrashMessages& messages) {
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        BrakeAndCrashList(busSetting, static_cast<LanguageId>(i)) = messages.lists[i];
}

}  // namespace bus
