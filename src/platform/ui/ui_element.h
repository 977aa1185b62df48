// Base of every on-screen element: its rectangle on the canvas, whether it catches pointer
// hits, and its draw order.
#pragma once
#include "platform/core/component.h"
#include "platform/ui/ui_rect.h"

namespace bus {

// Draw order: a higher `order` draws above a lower one; with equal orders, objects later in the
// scene's object list draw above earlier ones. The hit test uses the same rule, so what the
// player sees on top is what a click reaches.
class UiElement : public Component {
public:
    UiRect rect;
    bool raycastTarget = true;  // catches clicks and touches, hiding whatever lies below
    int order = 0;

protected:
    UiElement() = default;
    explicit UiElement(bool catchesHits) : raycastTarget(catchesHits) {}
};

}  // namespace bus
