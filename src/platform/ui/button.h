// A push button: click handlers, plus press and release handlers for the controls held down
// (horn, pedals). Only an interactable button that is shown and enabled reacts.
#pragma once
#include <functional>
#include <vector>

#include "platform/ui/ui_element.h"

namespace bus {

class Button : public UiElement {
public:
    using Handler = std::function<void()>;

    bool interactable = true;

    // Each returns whether the button reacted. Handlers run in the order they were added;
    // calling them allocates nothing.
    bool Click();
    bool PointerDown();  // starts a hold: pressed() until PointerUp
    // Ends a hold even if the button was hidden or made non-interactable meanwhile, so a held
    // horn always stops. False when it was not held.
    bool PointerUp();

    // For the renderer: held down right now.
    bool pressed() const { return pressed_; }
    bool CanReact() const { return interactable && isActiveAndEnabled(); }

    // Added while a scene is built.
    void AddListener(Handler h) { onClick_.push_back(std::move(h)); }
    void AddPressListener(Handler h) { onPress_.push_back(std::move(h)); }
    void AddReleaseListener(Handler h) { onRelease_.push_back(std::move(h)); }
    void RemoveAllListeners();
    std::size_t listenerCount() const { return onClick_.size(); }

private:
    static void Run(const std::vector<Handler>& handlers);

    std::vector<Handler> onClick_;
    std::vector<Handler> onPress_;
    std::vector<Handler> onRelease_;
    bool pressed_ = false;
};

}  // namespace bus
