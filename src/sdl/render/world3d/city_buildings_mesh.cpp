// Buildings in 3D: walls raised from each footprint to its height (facades with uv in metres,
// where the renderer draws the windows), and a roof chosen by a hash of the place: flat behind a
// parapet, flat with a plant room on tall blocks, or pitched on low houses.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "sdl/name_and_hash.h"
#include "sdl/sdl_color.h"
#include "sdl/render/world3d/city_mesh_parts.h"

namespace bus::sdl::citymesh {

namespace {

constexpr SDL_Color kFacades[] = {{214, 204, 186, 255}, {188, 176, 160, 255}, {170, 120, 98, 255}, {200, 198, 192, 255},
                                  {156, 164, 172, 255}, {222, 214, 196, 255}, {182, 150, 120, 255}, {132, 140, 150, 255}};
constexpr SDL_Color kRoofs[] = {{120, 116, 110, 255}, {96, 100, 106, 255}, {140, 132, 120, 255}, {110, 90, 80, 255}};
constexpr SDL_Color kTiles[] = {{150, 72, 56, 255}, {120, 64, 52, 255}, {90, 86, 84, 255}};

template <std::size_t N>
SDL_Color Pick(const SDL_Color (&list)[N], std::uint32_t h) {
    return list[h % N];
}

// The four walls of a box in the building's own frame (x across, z along), from y0 to y1,
// facing out (or in, for a parapet's inside). uv: metres along the wall and up from the ground.
void Walls(MeshWriter& w, float hx, float hz, float y0, float y1, bool inward) {
    const glm::vec3 c[4] = {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 a = c[i], b = c[(i + 1) % 4];
        const glm::vec3 out = (a + b) * (inward ? -0.5f : 0.5f);
        const float len = glm::length(b - a);
        w.Quad({a.x, y0, a.z}, {b.x, y0, b.z}, {b.x, y1, b.z}, {a.x, y1, a.z}, out, {0, y0}, {len, y0}, {len, y1}, {0, y1});
    }
}

void FlatRoof(MeshWriter& w, float hx, float hz, float y, glm::vec2 origin) {
    auto uv = [&](float x, float z) { return origin + glm::vec2{x, z}; };
    w.Quad({-hx, y, -hz}, {hx, y, -hz}, {hx, y, hz}, {-hx, y, hz}, {0, 1, 0}, uv(-hx, -hz), uv(hx, -hz), uv(hx, hz),
           uv(-hx, hz));
}

void ParapetRoof(MeshWriter& w, float hx, float hz, float height, SDL_Color facade, SDL_Color roof, glm::vec2 o) {
    const float t = std::clamp(std::min(hx, hz) * 0.08f, 0.25f, 0.5f), top = height + 0.9f;
    w.Style(facade, Material::Facade);
    Walls(w, hx, hz, 0, top, false);
    w.Style(Darken(facade, 0.1f), Material::Plain);
    Walls(w, hx - t, hz - t, height, top, true);
    // The parapet's top: four strips between the outer and inner rims.
    const glm::vec3 out[4] = {{-hx, top, -hz}, {hx, top, -hz}, {hx, top, hz}, {-hx, top, hz}};
    const glm::vec3 in[4] = {{-hx + t, top, -hz + t}, {hx - t, top, -hz + t}, {hx - t, top, hz - t}, {-hx + t, top, hz - t}};
    for (int i = 0; i < 4; ++i) w.Quad(out[i], out[(i + 1) % 4], in[(i + 1) % 4], in[i], {0, 1, 0});
    w.Style(roof, Material::Roof);
    FlatRoof(w, hx - t, hz - t, height, o);
}

void PitchedRoof(MeshWriter& w, float hx, float hz, float height, SDL_Color facade, SDL_Color tiles) {
    w.Style(facade, Material::Facade);
    Walls(w, hx, hz, 0, height, false);
    // The ridge runs along the longer side.
    const bool alongZ = hz >= hx;
    const float half = alongZ ? hx : hz, run = alongZ ? hz : hx;
    const float rise = std::min(half * 0.6f, 4.0f), ridge = height + rise;
    auto P = [&](float across, float y, float along) {
        return alongZ ? glm::vec3{across, y, along} : glm::vec3{along, y, across};
    };
    auto D = [&](float across, float up) { return alongZ ? glm::vec3{across, up, 0} : glm::vec3{0, up, across}; };
    const float slope = std::hypot(half, rise);
    w.Style(tiles, Material::Roof);
    for (float side : {-1.0f, 1.0f})
        w.Quad(P(side * half, height, -run), P(side * half, height, run), P(0, ridge, run), P(0, ridge, -run),
               D(side * rise, half), {0, 0}, {2 * run, 0}, {2 * run, slope}, {0, slope});
    w.Style(facade, Material::Facade);
    for (float end : {-1.0f, 1.0f}) {
        const glm::vec3 out = alongZ ? glm::vec3{0, 0, end} : glm::vec3{end, 0, 0};
        w.Tri(P(-half, height, end * run), P(half, height, end * run), P(0, ridge, end * run), out, {0, height},
              {2 * half, height}, {half, ridge});
    }
}

}  // namespace

void AddBuildings(const CityGeometry& city, MeshWriter& w, ChunkSorter& chunks) {
    for (std::size_t p = 0; p < city.parts.size(); ++p) {
        for (const CityBuilding& b : city.parts[p].buildings) {
            const GroundBox& f = b.footprint;
            if (f.sizeX < 0.2f || f.sizeZ < 0.2f || b.height < 0.2f) continue;
            const std::uint32_t h = HashOf(f.x, f.z);
            const float hx = f.sizeX / 2, hz = f.sizeZ / 2;
            chunks.At(static_cast<int>(p), f.x, f.z);
            w.frame = Frame::Heading({f.x, 0, f.z}, f.heading);
            const SDL_Color facade = Pick(kFacades, h), roof = Pick(kRoofs, h >> 4);
            const glm::vec2 origin{f.x, f.z};
            if (b.height < 14 && (h >> 9) % 3 == 0 && std::min(hx, hz) < 12) {
                PitchedRoof(w, hx, hz, b.height, facade, Pick(kTiles, h >> 12));
            } else {
                ParapetRoof(w, hx, hz, b.height, facade, roof, origin);
                // A plant room on the roofs of tall blocks breaks up the flat tops.
                if (b.height > 25 && hx > 5 && hz > 5) {
                    w.Style(Darken(facade, 0.2f), Material::Plain);
                    const float ux = hx * 0.3f, uz = hz * 0.25f, ox = ((h >> 14) % 2 ? 0.3f : -0.3f) * hx;
                    w.Box({ox - ux, b.height, -uz}, {ox + ux, b.height + 2.6f, uz}, true);
                }
            }
        }
    }
    w.frame = Frame{};
}

}  // namespace bus::sdl::citymesh
