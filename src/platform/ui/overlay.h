// A coloured (or pictured) layer over part of the screen, faded by an opacity: the rain on the
// windscreen, dimming behind panels.
#pragma once
#include "platform/core/math.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_element.h"

namespace bus {

class Overlay : public UiElement {
public:
    // Overlays cover the screen by default and let clicks through to the controls below.
    Overlay() : UiElement(false) { rect = UiRect::FullCanvas(); }

    Color color;
    const Sprite* sprite = nullptr;

    float opacity() const { return opacity_; }
    // Kept within 0..1: the rain adds 0.1 a second and the wiper takes 0.2 away without
    // checking. NaN reads as clear. Drawn alpha = color.a * opacity.
    void SetOpacity(float value);

private:
    float opacity_ = 1;
};

}  // namespace bus
