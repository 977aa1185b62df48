// Draws the game's icons as simple vector pictures, for sprites that have a name but no PNG,
// and the rain-drop pattern of the windscreen overlay.
#pragma once
#include <SDL2/SDL_pixels.h>

#include <string_view>

#include "platform/ui/ui_rect.h"
#include "sdl/render/icon_kind.h"
#include "sdl/render/painter.h"
#include "sdl/text/text_renderer.h"

namespace bus::sdl {

class IconPainter {
public:
    static constexpr float kMaxIconSide = 200;  // canvas pixels: anything larger is a panel

    explicit IconPainter(TextRenderer* text = nullptr) : text_(text) {}
    void SetScale(float outputScale) { scale_ = outputScale; }
    void SetText(TextRenderer* text) { text_ = text; }

    // Draws the icon the name stands for inside rect (an "On" sprite in the accent colour, an
    // "Off" one dimmed). False when the name stands for none or the rect is a panel's size.
    bool Draw(Painter& p, std::string_view spriteName, const UiRect& rect, SDL_Color tint);
    void DrawKind(Painter& p, IconKind kind, const UiRect& rect, SDL_Color ink);

    // Rain drops on the windscreen for an overlay named for rain or drops; opacity 0..1 sets how
    // many. False for other names.
    bool DrawOverlayPattern(Painter& p, std::string_view name, const UiRect& rect, SDL_Color tint, float opacity);

private:
    void Letter(Painter& p, std::string_view letter, const UiRect& box, SDL_Color ink);

    TextRenderer* text_;
    float scale_ = 1;
};

}  // namespace bus::sdl
