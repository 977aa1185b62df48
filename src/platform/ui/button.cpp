#include "platform/ui/button.h"

#include "platform/core/input_tap.h"

namespace bus {

void Button::Run(const std::vector<Handler>& handlers) {
    ++InputTap::handlerDepth;
    // By index and size at entry: a handler may add another (it waits for the next click) or
    // clear the list (the rest are skipped).
    for (std::size_t i = 0, n = handlers.size(); i < n && i < handlers.size(); ++i) handlers[i]();
    --InputTap::handlerDepth;
}

bool Button::Click() {
    if (!CanReact()) return false;
    InputTap::Acted(*this, ButtonAct::Click);
    Run(onClick_);
    return true;
}

bool Button::PointerDown() {
    if (!CanReact()) return false;
    pressed_ = true;
    InputTap::Acted(*this, ButtonAct::Down);
    Run(onPress_);
    return true;
}

bool Button::PointerUp() {
    if (!pressed_) return false;
    pressed_ = false;
    InputTap::Acted(*this, ButtonAct::Up);
    Run(onRelease_);
    return true;
}

void Button::RemoveAllListeners() {
    onClick_.clear();
    onPress_.clear();
    onRelease_.clear();
}

}  // namespace bus
