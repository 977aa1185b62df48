#include "sdl/render/label.h"

#include <algorithm>
#include <cmath>

namespace bus::sdl {

Point2 Label::Draw(Painter& painter, TextRenderer& text, std::string_view utf8, const UiRect& rect,
                   const LabelStyle& style, float outputScale) {
    if (utf8.empty() || style.colour.a == 0 || !painter.isOpen()) return {};
    const float scale = outputScale > 0.05f ? outputScale : 1.0f;
    const int px = static_cast<int>(std::lround(style.sizePx * scale));
    const int wrapPx = style.wrap ? static_cast<int>(rect.w * scale) : 0;
    // The colour's alpha goes to the texture's alpha modulation, so a fading label reuses one
    // cached texture instead of making one per step of the fade.
    const SDL_Color opaque{style.colour.r, style.colour.g, style.colour.b, 255};
    if (text.atlasFull()) {
        painter.Flush();  // nothing queued may point into the atlas when it starts afresh
        text.ResetAtlas();
    }
    const RenderedText r = text.Render(utf8, px, opaque, wrapPx, style.align);
    if (!r.texture) return {};
    const SDL_FRect src{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
    float w = r.w / scale, h = r.h / scale;
    // Text wider than its rectangle (a long value, a large text size) is drawn smaller to fit
    // rather than spill over its neighbours.
    if (rect.w > 0 && w > rect.w + 1) {
        const float fit = rect.w / w;
        w *= fit;
        h *= fit;
    }
    float x = rect.x;
    if (style.align == TextAlign::Centre) x = rect.x + (rect.w - w) / 2;
    if (style.align == TextAlign::Right) x = rect.x + rect.w - w;
    const float y = style.middle ? rect.y + (rect.h - h) / 2 : rect.y;
    // Whole window pixels keep the glyphs from being resampled.
    const SDL_FRect dst{std::round(x * scale) / scale, std::round(y * scale) / scale, w, h};
    if (style.shadow) {
        // The same texture tinted black: the glyphs' own coverage makes the shadow.
        const float step = std::max(1.0f, std::round(scale)) / scale;
        const SDL_FRect under{dst.x + step, dst.y + step, w, h};
        painter.TexturePart(&r.texture, src, under, {0, 0, 0, static_cast<Uint8>(style.colour.a * 0.6f)});
    }
    painter.TexturePart(&r.texture, src, dst, {255, 255, 255, style.colour.a});
    return {w, h};
}

}  // namespace bus::sdl
