#include "sdl/render/safe_palette.h"

#include <algorithm>
#include <cmath>

#include "sdl/render/painter.h"
#include "state/access_settings.h"

namespace bus::sdl {

bool SafePaletteOn() { return AccessSettings::Current().safePalette; }

SDL_Color SafeColour(SDL_Color c) {
    const float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const float chroma = hi - lo;
    if (chroma < 0.18f) return c;  // greys keep their tone
    float hue = 0;
    if (hi == r) hue = 60 * std::fmod((g - b) / chroma + 6, 6.0f);
    else if (hi == g) hue = 60 * ((b - r) / chroma + 2);
    else hue = 60 * ((r - g) / chroma + 4);
    // Vermilion (orange-red) and blue: the pair that the common red-green deficiencies still part.
    SDL_Color to;
    if (hue < 22 || hue >= 330) to = {213, 94, 0, c.a};         // red: vermilion
    else if (hue >= 75 && hue < 170) to = {0, 114, 178, c.a};   // green: blue
    else return c;
    // Keep the original's brightness, so a dimmed lamp or a faint fill stays dim.
    const float k = hi / (std::max({to.r, to.g, to.b}) / 255.0f);
    auto scaled = [k](Uint8 v) { return static_cast<Uint8>(std::clamp(std::lround(v * k), 0L, 255L)); };
    return {scaled(to.r), scaled(to.g), scaled(to.b), c.a};
}

SDL_Color Shown(SDL_Color c) { return SafePaletteOn() ? SafeColour(c) : c; }

void FillRingShape(Painter& p, Point2 centre, float inner, float outer, float fill, SDL_Color colour) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0) return;
    if (!SafePaletteOn()) {
        p.Ring(centre, inner, outer, 0, 360 * fill, colour);
        return;
    }
    const SDL_Color shown = SafeColour(colour);
    constexpr float kSegment = 30, kGap = 6;  // twelve segments around: each a twelfth
    const float end = 360 * fill;
    for (float a = 0; a < end; a += kSegment) p.Ring(centre, inner, outer, a, std::min(kSegment - kGap, end - a), shown);
    const Point2 dir = ScreenDirection(end);
    p.Line(centre + dir * (inner * 0.85f), centre + dir * (outer * 1.12f), std::max(2.0f, (outer - inner) * 0.3f),
           {255, 255, 255, colour.a});
}

}  // namespace bus::sdl
