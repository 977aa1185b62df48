// The wording of every fixed screen label in the eleven languages, by label id (content/texts.json).
//
// The file is {"labels": {"<id>": {"English": "...", ..., "Turkish": "..."}, ...}}. Every label
// must have a non-blank text in each of the eleven languages and no other keys; a file that breaks
// that is rejected at load with a ContentError naming the file, the label and the language.
// LanguageHelper reads the one table the process loads (Shared), so texts are read from disk once.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "state/language.h"

namespace bus {

class LabelTexts {
public:
    using Wording = std::array<std::string, kLanguageCount>;  // by LanguageId

    const Wording* Find(std::string_view labelId) const;
    void Add(std::string labelId, Wording wording);  // replaces an earlier one of the same id
    std::size_t size() const { return labels_.size(); }
    const std::map<std::string, Wording, std::less<>>& labels() const { return labels_; }

    // The table LanguageHelper uses. Loaded from DefaultPath() on first use unless one was
    // installed first; a faulty file throws ContentError then, so scene builders call it while
    // they build, where the fault is reported at load.
    static const LabelTexts& Shared();
    static void InstallShared(LabelTexts texts);
    static void ResetShared();  // tests: the next Shared() loads again
    static std::string DefaultPath();  // <content dir>/texts.json

private:
    std::map<std::string, Wording, std::less<>> labels_;
};

// fileLabel is how errors name the file.
LabelTexts LoadLabelTexts(const std::string& path, const std::string& fileLabel = "texts.json");
LabelTexts ParseLabelTexts(const nlohmann::json& document, const std::string& fileLabel);

}  // namespace bus
