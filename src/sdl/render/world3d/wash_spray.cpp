/*
 * Works out the whole spray from the time alone. Each drop and foam patch hashes its own index
 * into fixed traits, so nothing is remembered between calls and the same `t` gives the same
 * picture.
 */
#include "sdl/render/world3d/wash_spray.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bus::sdl {

namespace {

std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    return h ^ (h >> 16);
}

}  // namespace

void WashSprayAt(bool running, double t, float width, float length, WashSpray& out) {
    // Only the counts are cleared when the water stops, so readers must go by them and not by the
    // arrays.
    out.drops = 0;
    out.foam = 0;
    if (!running) return;
    const float hx = std::max(width, 2.0f) / 2, hz = std::max(length, 4.0f) / 2;
    // Wrapped before the narrowing to float, which would lose fine steps at large times.
    const float time = static_cast<float>(std::fmod(t, 1000.0));
    out.gantryZ = std::sin(time * 0.6f) * hz * 0.8f;
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f, x0 = s * (hx + 0.3f);
        for (int i = 0; i < WashSpray::kDropsPerSide; ++i) {
            const std::uint32_t h = Mix(static_cast<std::uint32_t>(i * 2 + side) * 2654435761U + 11U);
            // The low four bits set the pace, 1.6 to 2.35 flights a second, and the next eight the
            // head start. The phase runs from 0 at the post to 1 and begins again.
            const float phase = std::fmod(time * (1.6f + (h & 0xF) * 0.05f) + ((h >> 4) & 0xFF) / 255.0f, 1.0f);
            const float spread = (((h >> 12) & 0xFF) / 255.0f - 0.5f) * 3.0f;
            const float height = 0.6f + ((h >> 20) & 0xFF) / 255.0f * 2.4f;  // nozzles up the post
            // From the post across towards the bus's side, falling a little as it goes.
            out.drop[out.drops++] = {x0 - s * phase * (hx * 0.7f), height - phase * phase * 0.5f,
                                     out.gantryZ + spread * phase};
        }
    }
    for (int i = 0; i < WashSpray::kFoam; ++i) {
        const std::uint32_t h = Mix(static_cast<std::uint32_t>(i) * 40503U + 3U);
        // Reaches 1.3 half widths to each side: 2.6 m in a bay 4 m wide.
        const float x = ((h & 0x3FF) / 1023.0f - 0.5f) * hx * 2.6f;  // out from under the bus
        const float z = (((h >> 10) & 0x3FF) / 1023.0f - 0.5f) * hz * 2;
        const float r = (0.25f + ((h >> 20) & 0xF) * 0.03f) * (1.0f + 0.25f * std::sin(time * 3 + static_cast<float>(i)));
        out.foamAt[out.foam++] = {x, r, z};
    }
}

}  // namespace bus::sdl
