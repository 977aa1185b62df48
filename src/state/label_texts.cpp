/*
 * Turns a JSON document into a table from label id to its texts, one per language, and keeps one
 * shared table for the program. LoadLabelTexts reads the file, and ParseLabelTexts hands each
 * label to ParseWording. The first problem throws a ContentError with the file and field, so a
 * partly filled table is never returned.
 */
#include "state/label_texts.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/content_error.h"
#include "content/json_field.h"

namespace bus {
namespace {

// A function-local static, so the slot exists whichever of the shared functions runs first.
std::unique_ptr<LabelTexts>& SharedSlot() {
    static std::unique_ptr<LabelTexts> slot;
    return slot;
}

std::string LabelField(const std::string& id) { return "labels[\"" + id + "\"]"; }

// True for an empty string as well.
bool IsBlank(const std::string& s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

std::string LanguageList() {
    std::string list;
    for (std::string_view name : kLanguageNames) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

LabelTexts::Wording ParseWording(const nlohmann::json& value, const std::string& file, const std::string& id) {
    const std::string field = LabelField(id);
    if (!value.is_object())
        throw ContentError(file, field, std::string("expected an object of eleven texts, got ") + value.type_name());
    // Unknown names are refused before missing ones are looked for, so a misspelt language is
    // reported under the key as written.
    for (const auto& [key, text] : value.items())
        if (!MatchLanguage(key))
            throw ContentError(file, field + "." + key, "not one of the eleven languages (" + LanguageList() + ")");
    LabelTexts::Wording wording;
    // The index follows kLanguageNames, whatever order the JSON has.
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        const std::string language(kLanguageNames[i]);
        const auto it = value.find(language);
        const std::string where = field + "." + language;
        if (it == value.end())
            throw ContentError(file, where, "missing: every label needs its text in all eleven languages");
        if (!it->is_string()) throw ContentError(file, where, std::string("expected a string, got ") + it->type_name());
        wording[i] = it->get<std::string>();
        if (IsBlank(wording[i])) throw ContentError(file, where, "empty: every label needs a text to show");
    }
    return wording;
}

}  // namespace

// The result points into this table and must not outlive it; null means the id is unknown.
const LabelTexts::Wording* LabelTexts::Find(std::string_view labelId) const {
    const auto it = labels_.find(labelId);
    return it == labels_.end() ? nullptr : &it->second;
}

// A second Add with the same id replaces the first wording.
void LabelTexts::Add(std::string labelId, Wording wording) { labels_[std::move(labelId)] = std::move(wording); }

const LabelTexts& LabelTexts::Shared() {
    std::unique_ptr<LabelTexts>& slot = SharedSlot();
    // If loading throws, the slot stays empty and the next call tries again.
    if (!slot) slot = std::make_unique<LabelTexts>(LoadLabelTexts(DefaultPath()));
    return *slot;
}

// Destroys the previous table, so references taken from Shared() earlier must no longer be used.
void LabelTexts::InstallShared(LabelTexts texts) { SharedSlot() = std::make_unique<LabelTexts>(std::move(texts)); }

// The next Shared() loads the default file afresh; earlier references end here too.
void LabelTexts::ResetShared() { SharedSlot().reset(); }

std::string LabelTexts::DefaultPath() { return std::string(BUS_SIM_CONTENT_DIR) + "/texts.json"; }

LabelTexts ParseLabelTexts(const nlohmann::json& document, const std::string& fileLabel) {
    if (!document.is_object()) throw ContentError(fileLabel, "(document)", "expected an object with \"labels\"");
    const auto labels = document.find("labels");
    if (labels == document.end()) throw ContentError(fileLabel, "labels", "missing field");
    if (!labels->is_object() || labels->empty())
        throw ContentError(fileLabel, "labels", "expected an object of labels by id, with at least one label");
    LabelTexts texts;
    for (const auto& [id, value] : labels->items()) {
        if (IsBlank(id)) throw ContentError(fileLabel, LabelField(id), "a label id must not be empty");
        texts.Add(id, ParseWording(value, fileLabel, id));
    }
    return texts;
}

LabelTexts LoadLabelTexts(const std::string& path, const std::string& fileLabel) {
    return ParseLabelTexts(ReadJsonFile(path, fileLabel), fileLabel);
}

}  // namespace bus
