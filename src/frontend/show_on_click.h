// Opens a panel when the button it sits on is clicked, and optionally hides another one: the
// panel openings the menu's handlers leave to the scene (the language panel, the advertisement
// offer).
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;

class ShowOnClick : public Component {
public:
    GameObject* panel = nullptr;  // shown
    GameObject* hide = nullptr;   // hidden, when set (the panel the new one replaces)

    static void Describe(ClassBuilder<ShowOnClick>& b);

    void Show();
};

// Adds a ShowOnClick to the button's object; it runs after the button's other listeners.
// Throws std::runtime_error when the object has no Button or there is no panel.
ShowOnClick& BindShow(GameObject* button, GameObject* panel, GameObject* hide = nullptr);

}  // namespace bus
