/*
 * Lets a button hide a panel: BindClose puts a CloseOnClick on the button's object, and the click
 * listener calls its Close.
 */
#include "scenes/ui/close_on_click.h"

#include <stdexcept>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace bus {

void CloseOnClick::Describe(ClassBuilder<CloseOnClick>& b) {
    b.Field("panel", &CloseOnClick::panel).Op("Close", &CloseOnClick::Close);
}

void CloseOnClick::Close() {
    if (panel) panel->SetActive(false);
}

CloseOnClick& BindClose(GameObject* button, GameObject* panel) {
    // Both the button and the panel are checked before the component is added, so a throw leaves
    // the object unchanged.
    Button* b = button ? button->GetComponent<Button>() : nullptr;
    if (!b || !panel)
        throw std::runtime_error("Control '" + (button ? button->name : std::string("(none)")) +
                                 "': a close button needs a Button and a panel to close");
    auto* closer = button->AddComponent<CloseOnClick>();
    closer->panel = panel;
    b->AddListener([closer] { closer->Close(); });
    return *closer;
}

}  // namespace bus
