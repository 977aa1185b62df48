/*
 * Paints both effects straight onto the viewport, worked out afresh at each draw. Lightning takes
 * its moment and strength from ctx.time once the frame's rain is heavy enough. The wiper follows
 * the Animator on the camera target's child "Wiper", and draws nothing if a link in that chain is
 * absent or inactive.
 */
#include "sdl/render/weather_layers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "sdl/name_and_hash.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

void LightningLayer::Draw(WorldDrawContext& ctx) {
    if (ctx.frame.rain < 0.9f) return;  // only a storm rains this hard
    constexpr double kWindow = 8.0;     // at most one flash in every 8 s
    const double slot = std::floor(ctx.time / kWindow);
    const std::uint32_t h = Hash(static_cast<std::uint32_t>(slot) * 2246822519U + 3U);
    if ((h & 3) == 0) return;  // a quiet spell
    // The hash puts the start 0 to 6.993 s into the window, so the 0.25 s flash ends before the
    // next slot brings another hash.
    const double at = slot * kWindow + (h >> 8) % 1000 / 1000.0 * (kWindow - 1);
    const double since = ctx.time - at;
    if (since < 0 || since > 0.25) return;
    // Two quick pulses, the second fainter.
    const float pulse = since < 0.08 ? 1.0f : (since > 0.14 ? 0.5f : 0.0f);
    if (pulse <= 0) return;
    const UiRect& vp = ctx.camera.viewport();
    ctx.painter.Rect(vp.x, vp.y, vp.w, vp.h, {235, 240, 255, static_cast<Uint8>(150 * pulse)});
}

void WiperLayer::Draw(WorldDrawContext& ctx) {
    const GameObject* bus = ctx.frame.cameraTarget;
    const GameObject* wiper = bus ? bus->FindChild("Wiper") : nullptr;
    const Animator* sweep = wiper ? wiper->GetComponent<Animator>() : nullptr;
    if (!sweep || !sweep->isActiveAndEnabled()) return;
    constexpr float kPi = 3.14159265f;
    const float t = static_cast<float>(std::fmod(sweep->normalizedTime(), 1.0));
    const float swing = 0.5f - 0.5f * std::cos(2 * kPi * t);  // 0 at rest, 1 at the far end
    // A cycle goes out and back: t = 0 gives -75 degrees from upright, 0.25 upright, 0.5 +75, and
    // 1 is -75 again.
    const float angle = (-75.0f + 150.0f * swing) * kPi / 180.0f;
    const UiRect& vp = ctx.camera.viewport();
    const Point2 pivot{vp.x + vp.w * 0.5f, vp.y + vp.h - 8};
    const float length = vp.h * 0.62f;
    const Point2 tip{pivot.x + std::sin(angle) * length, pivot.y - std::cos(angle) * length};
    ctx.painter.Line(pivot, tip, 7, {28, 30, 34, 235});
    ctx.painter.Line(pivot, {pivot.x + (tip.x - pivot.x) * 0.25f, pivot.y + (tip.y - pivot.y) * 0.25f}, 11,
                     {45, 48, 52, 255});
}

}  // namespace bus::sdl
