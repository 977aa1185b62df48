/*
 * Forwards a button's language name to the menu it is linked to; without a menu, choosing does
 * nothing.
 */
#include "frontend/language_button.h"

#include "frontend/main_menu.h"

namespace bus {

void LanguageButton::Describe(ClassBuilder<LanguageButton>& b) {
    b.Field("menu", &LanguageButton::menu)
        .Field("language", &LanguageButton::language)
        .Op("Choose", &LanguageButton::Choose);
}

void LanguageButton::Choose() {
    if (menu) menu->Language(language);
}

}  // namespace bus
