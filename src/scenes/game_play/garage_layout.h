// Where the garage's per-bus controls sit: each display model brings its own paint and tyre
// buttons, shown with it, at the same places in the right-hand column of the pause screen.
#pragma once
#include "platform/ui/ui_rect.h"

namespace bus::garage_layout {

inline constexpr UiRect kColumn{944, 80, 320, 560};
inline constexpr int kPerRow = 5;

inline UiRect Swatch(float top, int k) {
    const float x = kColumn.x + 14 + 60.0f * static_cast<float>(k % kPerRow);
    const float y = top + 74.0f * static_cast<float>(k / kPerRow);
    return {x, y, 50, 50};
}
inline UiRect SwatchPrice(float top, int k) {
    const UiRect s = Swatch(top, k);
    return {s.x - 4, s.y + 52, s.w + 8, 18};
}
inline UiRect PaintButton(int k) { return Swatch(kColumn.y + 84, k); }
inline UiRect PaintPrice(int k) { return SwatchPrice(kColumn.y + 84, k); }
inline UiRect TyreButton(int k) { return Swatch(kColumn.y + 324, k); }
inline UiRect TyrePrice(int k) { return SwatchPrice(kColumn.y + 324, k); }
inline UiRect PaintSelect() { return {kColumn.x + 14, kColumn.y + 236, 140, 44}; }
inline UiRect PaintBuy() { return {kColumn.x + 166, kColumn.y + 236, 140, 44}; }
inline UiRect TyreSelect() { return {kColumn.x + 14, kColumn.y + 476, 140, 44}; }
inline UiRect TyreBuy() { return {kColumn.x + 166, kColumn.y + 476, 140, 44}; }
inline UiRect PreviewPrice() { return {kColumn.x + 14, kColumn.y + 526, 292, 30}; }
inline UiRect ModelName() { return {400, 150, 480, 44}; }

}  // namespace bus::garage_layout
