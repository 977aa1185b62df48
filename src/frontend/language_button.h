// A button of the language panel: it carries a language name and hands it to the menu's
// language choice when clicked.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class MainMenu;

class LanguageButton : public Component {
public:
    MainMenu* menu = nullptr;
    std::string language;  // passed as it stands; the choice decides what is stored

    static void Describe(ClassBuilder<LanguageButton>& b);

    void Choose();
};

}  // namespace bus
