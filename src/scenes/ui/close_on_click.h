// Hides a panel when the button it sits on is clicked: the closing that a dialog's own
// handlers leave to the scene (the low-money notice, the wash request, the empty-tank offer).
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;

class CloseOnClick : public Component {
public:
    GameObject* panel = nullptr;  // the object hidden

    static void Describe(ClassBuilder<CloseOnClick>& b);

    void Close();
};

// Adds a CloseOnClick for panel to the button's object; it runs after the button's other
// listeners. Throws std::runtime_error when the object has no Button or there is no panel.
CloseOnClick& BindClose(GameObject* button, GameObject* panel);

}  // namespace bus
