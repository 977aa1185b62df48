// A stop's or station's fill ring as a flat model: the dark track, the filled arc (lit, so it
// reads at night) and, in the safe palette, the fill cut into twelfths with a white tick at its end.
#include <algorithm>
#include <cmath>

#include "sdl/render/safe_palette.h"
#include "sdl/render/world3d/model_mesh.h"

namespace bus::sdl {

namespace {

constexpr SDL_Color kTrack{26, 32, 42, 255};

// Clockwise seen from above, from straight ahead: 0 is +z, a quarter turn is +x.
glm::vec3 Round(float turn, float r, float y) { return {r * std::sin(turn), y, r * std::cos(turn)}; }

// An arc of the ring from `from` to `to` (radians), both faces, in slices of at most 7.5 degrees.
void Arc(MeshWriter& w, float inner, float outer, float from, float to, float y) {
    if (to <= from) return;
    const int slices = std::max(1, static_cast<int>(std::ceil((to - from) / (kPi / 24) - 1e-4f)));
    for (int i = 0; i < slices; ++i) {
        const float a = from + (to - from) * i / slices, b = from + (to - from) * (i + 1) / slices;
        const glm::vec3 p[4] = {Round(a, inner, y), Round(a, outer, y), Round(b, outer, y), Round(b, inner, y)};
        w.Quad(p[0], p[1], p[2], p[3], {0, 1, 0});
        w.Quad(p[3], p[2], p[1], p[0], {0, -1, 0});
    }
}

}  // namespace

Model BuildFillRingModel(float inner, float outer, float fill, SDL_Color colour, bool safePalette) {
    using modelmesh::AddPart;
    Model m;
    inner = std::max(inner, 0.05f);
    outer = std::max(outer, inner + 0.05f);
    fill = std::clamp(fill, 0.0f, 1.0f);
    // One part, lit and casting no shadow: the track plain, the fill and tick as lamps.
    MeshWriter w(AddPart(m, PartRole::FillRing).mesh);
    w.Style(kTrack, Material::Plain);
    Arc(w, inner * 0.92f, outer * 1.06f, 0, 2 * kPi, 0);
    const float end = 2 * kPi * fill, y = 0.02f;
    if (fill > 0 && !safePalette) {
        w.Style(colour, Material::Lamp);
        Arc(w, inner, outer, 0, end, y);
    } else if (fill > 0) {
        w.Style(SafeColour(colour), Material::Lamp);
        constexpr float kSegment = 2 * kPi / 12, kGap = kSegment / 5;
        for (float a = 0; a < end - 1e-4f; a += kSegment) Arc(w, inner, outer, a, std::min(a + kSegment - kGap, end), y);
        // The tick across the ring where the fill ends, a little beyond both its edges.
        w.Style({255, 255, 255, 255}, Material::Lamp);
        const float half = std::max(0.03f, (outer - inner) * 0.15f) / outer;
        Arc(w, inner * 0.85f, outer * 1.12f, end - half, end + half, y + 0.01f);
    }
    modelmesh::FinishBounds(m);
    return m;
}

}  // namespace bus::sdl
