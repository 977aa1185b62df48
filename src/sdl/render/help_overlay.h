// The help screen (F1): every key and gamepad binding in a table over the dimmed game.
#pragma once
#include "sdl/render/painter.h"
#include "sdl/text/text_renderer.h"

namespace bus::sdl {

class HelpOverlay {
public:
    bool visible = false;
    void Toggle() { visible = !visible; }
    void Draw(Painter& p, TextRenderer& text, float outputScale) const;
};

}  // namespace bus::sdl
