#include "sdl/render/help_overlay.h"

#include "platform/ui/ui_rect.h"
#include "sdl/input/key_bindings.h"
#include "sdl/render/label.h"
#include "sdl/render/ui_style.h"

namespace bus::sdl {

void HelpOverlay::Draw(Painter& p, TextRenderer& text, float scale) const {
    if (!visible) return;
    const auto bindings = KeyBindings::All();
    const float rowH = 26;
    const float w = 760, h = 120 + rowH * static_cast<float>(bindings.size());
    const float x = (kCanvasWidth - w) / 2, y = (kCanvasHeight - h) / 2;
    p.Rect(0, 0, kCanvasWidth, kCanvasHeight, {0, 0, 0, 120});
    p.RoundedRect(x, y + 4, w, h, style::kRadius * 2, style::kShadow);
    p.RoundedRect(x, y, w, h, style::kRadius * 2, {16, 22, 31, 240});
    p.Rect(x + 32, y + 64, w - 64, 2, style::kAccent);

    LabelStyle title;
    title.sizePx = 30;
    title.align = TextAlign::Left;
    title.wrap = false;
    Label::Draw(p, text, "Controls", {x + 32, y + 18, 300, 40}, title, scale);
    LabelStyle hint = title;
    hint.sizePx = 16;
    hint.colour = style::kTextDim;
    hint.align = TextAlign::Right;
    Label::Draw(p, text, "F1 to close", {x + w - 332, y + 24, 300, 36}, hint, scale);

    LabelStyle head = title;
    head.sizePx = 16;
    head.colour = style::kAccent;
    const float c0 = x + 40, c1 = x + 340, c2 = x + 520;
    Label::Draw(p, text, "Action", {c0, y + 76, 280, rowH}, head, scale);
    Label::Draw(p, text, "Keyboard", {c1, y + 76, 170, rowH}, head, scale);
    Label::Draw(p, text, "Gamepad", {c2, y + 76, 200, rowH}, head, scale);
    LabelStyle cell = title;
    cell.sizePx = 18;
    float ry = y + 76 + rowH;
    bool odd = false;
    for (const KeyBinding& b : bindings) {
        if (odd) p.Rect(x + 32, ry, w - 64, rowH, {255, 255, 255, 10});
        odd = !odd;
        Label::Draw(p, text, b.what, {c0, ry, 280, rowH}, cell, scale);
        Label::Draw(p, text, b.keys, {c1, ry, 170, rowH}, cell, scale);
        Label::Draw(p, text, b.gamepad, {c2, ry, 220, rowH}, cell, scale);
        ry += rowH;
    }
    p.Flush();
}

}  // namespace bus::sdl
