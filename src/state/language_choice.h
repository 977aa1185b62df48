// The language choice of the main menu's language buttons: what a button's name stores.
#pragma once
#include <array>
#include <string_view>

namespace bus {

class KeyValueStore;

// The names the choice accepts, in the order it compares them. "Arabic" is accepted and stored
// but has no texts: with it every message and label keeps what it showed.
inline constexpr std::array<std::string_view, 12> kAcceptedLanguageNames = {
    "English", "Afrikaans", "Arabic", "Chinese", "Filipino", "French",
    "German", "Hindi", "Korean", "Russian", "Spanish", "Turkish"};

// The value the choice stores for `name`: the name itself when it is one of the twelve (exact,
// case-sensitive), else "English".
std::string_view LanguageToStore(std::string_view name);

// Writes LanguageToStore(name) under "Language".
void ChooseLanguage(KeyValueStore& store, std::string_view name);

}  // namespace bus
