/*
 * Swaps panels on a click: BindShow puts the component on the button's object, fills in its panels
 * and adds a listener that calls Show.
 */
#include "frontend/show_on_click.h"

#include <stdexcept>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace bus {

void ShowOnClick::Describe(ClassBuilder<ShowOnClick>& b) {
    b.Field("panel", &ShowOnClick::panel).Field("hide", &ShowOnClick::hide).Op("Show", &ShowOnClick::Show);
}

void ShowOnClick::Show() {
    if (panel) panel->SetActive(true);
    // Hiding comes second, so if both fields name the same object it ends up hidden.
    if (hide) hide->SetActive(false);
}

ShowOnClick& BindShow(GameObject* button, GameObject* panel, GameObject* hide) {
    Button* b = button ? button->GetComponent<Button>() : nullptr;
    // Checked before anything is added, so a throw leaves the button's object as it was.
    if (!b || !panel)
        throw std::runtime_error("Control '" + (button ? button->name : std::string("(none)")) +
                                 "': an open button needs a Button and a panel to show");
    auto* opener = button->AddComponent<ShowOnClick>();
    opener->panel = panel;
    opener->hide = hide;
    b->AddListener([opener] { opener->Show(); });
    return *opener;
}

}  // namespace bus
