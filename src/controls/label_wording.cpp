/*
 * Finds a label's row of wordings first, so an unknown id returns before the store is read; the
 * matched language then picks the entry within the row.
 */
#include "controls/label_wording.h"

#include "level/level_store.h"
#include "platform/store/key_value_store.h"
#include "state/label_texts.h"
#include "state/stored_keys.h"

namespace bus {

std::string LabelWording(Engine& engine, const char* labelId) {
    const LabelTexts::Wording* w = LabelTexts::Shared().Find(labelId);
    if (!w) return labelId;
    const auto language = MatchLanguage(LevelStore(engine).ReadStringRef(keys::kLanguage));
    return (*w)[IndexOf(language.value_or(LanguageId::English))];
}

}  // namespace bus
