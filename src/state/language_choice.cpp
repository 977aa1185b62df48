#include "state/language_choice.h"

#include <string>

#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

std::string_view LanguageToStore(std::string_view name) {
    for (std::string_view accepted : kAcceptedLanguageNames)
        if (name == accepted) return accepted;
    return kAcceptedLanguageNames[0];  // a name from nowhere still leaves a language with texts
}

void ChooseLanguage(KeyValueStore& store, std::string_view name) {
    store.WriteString(keys::kLanguage, std::string(LanguageToStore(name)));
}

}  // namespace bus
