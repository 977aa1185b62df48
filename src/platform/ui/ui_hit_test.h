// Finds what a click or touch at a canvas point reaches, and lists the elements in the order
// they are drawn.
#pragma once
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_element.h"

namespace bus {

class UiHitTest {
public:
    // The topmost shown element that catches hits and contains (x, y), canvas pixels; nullptr
    // over empty screen. A panel on top hides the buttons under it, as the player sees it.
    static UiElement* ElementAt(const Engine& engine, float x, float y);

    // The T that the topmost hit belongs to: on the hit element's object or an ancestor (a
    // button's icon and label are children of it). nullptr when the hit belongs to no T or the
    // T is not shown and enabled.
    template <class T>
    static T* At(const Engine& engine, float x, float y) {
        UiElement* hit = ElementAt(engine, x, y);
        if (!hit) return nullptr;
        for (GameObject* o = &hit->gameObject(); o; o = o->parent())
            if (T* t = o->GetComponent<T>()) return t->isActiveAndEnabled() ? t : nullptr;
        return nullptr;
    }

    // The button a press at (x, y) reaches, if it would react: interactable, shown, enabled.
    static Button* ButtonAt(const Engine& engine, float x, float y);

    // Every shown element, bottom first: the renderer's draw list. Reuses `out`'s storage, so a
    // steady frame allocates nothing.
    static void DrawList(const Engine& engine, std::vector<UiElement*>& out);
};

}  // namespace bus
