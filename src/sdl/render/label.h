// Draws a line or block of text from the text layer into a canvas rectangle, sharp at any
// window size: the text is rendered at the window's pixel scale and drawn back at canvas size.
#pragma once
#include <SDL2/SDL_pixels.h>

#include <string_view>

#include "platform/ui/ui_rect.h"
#include "sdl/render/painter.h"
#include "sdl/text/text_align.h"
#include "sdl/text/text_renderer.h"

namespace bus::sdl {

struct LabelStyle {
    float sizePx = 20;  // canvas pixels
    SDL_Color colour{255, 255, 255, 255};
    TextAlign align = TextAlign::Centre;
    bool wrap = true;
    bool middle = true;  // centred vertically; false: from the top
    bool shadow = false;  // a soft dark copy one pixel down and right, for text over the world
};

class Label {
public:
    // outputScale: window pixels per canvas pixel. Returns the drawn size in canvas pixels.
    static Point2 Draw(Painter& painter, TextRenderer& text, std::string_view utf8, const UiRect& rect,
                       const LabelStyle& style, float outputScale);
};

}  // namespace bus::sdl
