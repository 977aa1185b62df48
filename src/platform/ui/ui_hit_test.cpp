#include "platform/ui/ui_hit_test.h"

namespace bus {

UiElement* UiHitTest::ElementAt(const Engine& engine, float x, float y) {
    // Objects come in scene order, so among equal orders the last hit is the topmost one.
    UiElement* best = nullptr;
    for (const auto& o : engine.objects()) {
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            auto* e = dynamic_cast<UiElement*>(c.get());
            if (!e || !e->raycastTarget || !e->isActiveAndEnabled() || !e->rect.Contains(x, y)) continue;
            if (!best || e->order >= best->order) best = e;
        }
    }
    return best;
}

Button* UiHitTest::ButtonAt(const Engine& engine, float x, float y) {
    Button* b = At<Button>(engine, x, y);
    return b && b->interactable ? b : nullptr;
}

void UiHitTest::DrawList(const Engine& engine, std::vector<UiElement*>& out) {
    out.clear();
    for (const auto& o : engine.objects()) {
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->isActiveAndEnabled()) out.push_back(e);
    }
    // Insertion sort by order: stable, so equal orders keep scene order, in place, and close to
    // linear since most elements share order 0.
    for (std::size_t i = 1; i < out.size(); ++i) {
        UiElement* e = out[i];
        std::size_t j = i;
        for (; j > 0 && out[j - 1]->order > e->order; --j) out[j] = out[j - 1];
        out[j] = e;
    }
}

}  // namespace bus
