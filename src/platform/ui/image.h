// A picture (or a plain colour) in a rectangle, optionally cut by a fill amount, as progress
// bars and the parking rings do.
#pragma once
#include "platform/core/math.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_element.h"

namespace bus {

// How a fill amount below 1 cuts the picture. None shows it whole whatever the amount.
enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public UiElement {
public:
    const Sprite* sprite = nullptr;  // nullptr: the rectangle in `color` alone
    Color color;                     // tint, multiplied with the sprite's own colour
    FillMethod fillMethod = FillMethod::None;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1: the game adds steps to it without checking (a ring grows by 0.005 a
    // step and acts at 1.0). NaN reads as empty.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace bus
