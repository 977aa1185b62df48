/*
 * Turns the stored language value into label text when the component is enabled. OnEnabled fetches
 * the label, fills the wording fields from the shared table, then picks one field by the stored
 * value and assigns it to the label; the fill must come first because the pick reads the fields. A
 * missing store, Text, language match or wording ends the work before the label is written.
 */
#include "state/language_helper.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "state/label_texts.h"
#include "state/stored_keys.h"

namespace bus {

#define FIELD(name) .Field(#name, &LanguageHelper::name)

void LanguageHelper::Describe(ClassBuilder<LanguageHelper>& b) {
    b FIELD(languageChangeText) FIELD(English) FIELD(Afrikaans) FIELD(Chinese) FIELD(Filipino) FIELD(French)
        FIELD(German) FIELD(Hindi) FIELD(Korean) FIELD(Russian) FIELD(Spanish) FIELD(Turkish) FIELD(labelId);
}

#undef FIELD

const std::string& LanguageHelper::Wording(LanguageId language) const {
    switch (language) {
        case LanguageId::English: return English;
        case LanguageId::Afrikaans: return Afrikaans;
        case LanguageId::Chinese: return Chinese;
        case LanguageId::Filipino: return Filipino;
        case LanguageId::French: return French;
        case LanguageId::German: return German;
        case LanguageId::Hindi: return Hindi;
        case LanguageId::Korean: return Korean;
        case LanguageId::Russian: return Russian;
        case LanguageId::Spanish: return Spanish;
        case LanguageId::Turkish: return Turkish;
    }
    return English;  // not reached: the switch covers every language
}

// Reuses the const overload's switch. The const_cast only removes the const added in this line,
// since this overload runs on a non-const object.
std::string& LanguageHelper::Wording(LanguageId language) {
    return const_cast<std::string&>(static_cast<const LanguageHelper&>(*this).Wording(language));
}

void LanguageHelper::FillFromTable() {
    if (labelId.empty() || labelId == filledFrom_) return;
    // Recorded before the lookup, so an unknown id is logged once and not again on every
    // activation. A different labelId later triggers a new fill, which overwrites all eleven
    // fields, including any set directly.
    filledFrom_ = labelId;
    const LabelTexts::Wording* wording = LabelTexts::Shared().Find(labelId);
    if (!wording) {
        engine().log().Write("LanguageHelper: no label \"" + labelId + "\" in texts.json");
        return;
    }
    for (std::size_t i = 0; i < kLanguageCount; ++i) Wording(static_cast<LanguageId>(i)) = (*wording)[i];
}

void LanguageHelper::OnEnabled() {
    languageChangeText = gameObject().GetComponent<Text>();
    FillFromTable();
    const KeyValueStore* store = engine().store;
    if (!store || !languageChangeText) return;
    const std::optional<LanguageId> language = MatchLanguage(store->ReadStringRef(keys::kLanguage));
    if (!language) return;
    const std::string& wording = Wording(*language);
    // An unset field would blank the label; keeping the scene's text is the better failure.
    if (wording.empty()) return;
    languageChangeText->text = wording;
}

}  // namespace bus
