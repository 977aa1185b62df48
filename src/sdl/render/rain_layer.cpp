/*
 * Tints the viewport, then places each streak in canvas pixels from its index and the time, so
 * camera movement does not shift the rain.
 */
#include "sdl/render/rain_layer.h"
#include "sdl/name_and_hash.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bus::sdl {

void RainLayer::Draw(WorldDrawContext& ctx) {
    const float rain = std::clamp(ctx.frame.rain, 0.0f, 1.0f);
    if (rain <= 0.01f) return;
    Painter& p = ctx.painter;
    const UiRect& vp = ctx.camera.viewport();
    p.Rect(vp.x, vp.y, vp.w, vp.h, {70, 82, 96, static_cast<Uint8>(70 * rain)});
    // Rain 0.5 gives 210 streaks; more rain adds higher indices without moving the earlier ones.
    const int count = static_cast<int>(kMaxStreaks * rain);
    const float t = static_cast<float>(std::fmod(ctx.time, 1000.0));
    for (int i = 0; i < count; ++i) {
        const std::uint32_t h = Hash(static_cast<std::uint32_t>(i) * 2654435761U + 7U);
        const float speed = 900.0f + (h & 0xFF) * 2.0f;  // canvas px per second
        const float len = 12.0f + ((h >> 8) & 0xF);
        const float x0 = vp.x + ((h >> 12) & 0x7FF) / 2047.0f * (vp.w + 120) - 60;
        // Wraps over height plus length, so a streak enters and leaves fully outside the viewport.
        const float y = vp.y + std::fmod(((h >> 20) & 0x3FF) / 1023.0f * vp.h + t * speed, vp.h + len) - len;
        const float x = x0 - std::fmod(t * speed, vp.h + len) * 0.12f;  // a little wind
        // fmod keeps its argument's sign, so four widths are added before wrapping streaks blown
        // past the left edge.
        const float drift = std::fmod(x - vp.x + vp.w * 4, vp.w + 120) + vp.x - 60;
        p.Line({drift, y}, {drift - len * 0.12f, y + len}, 1.4f, {200, 214, 235, 110});
    }
}

}  // namespace bus::sdl
