// Convex polygons on the ground, in world metres, each with a colour, a bounding box and the
// city part it belongs to: the baked form of the city the layers draw every frame.
#pragma once
#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <vector>

#include "sdl/render/city_geometry.h"
#include "sdl/render/painter.h"
#include "sdl/render/world_camera.h"

namespace bus::sdl {

class WorldMesh {
public:
    struct Poly {
        std::uint32_t first = 0;
        std::uint16_t count = 0;
        std::int16_t part = -1;  // -1: always drawn
        SDL_Color colour{};
        WorldBounds bounds{};
    };

    void Clear();
    void Add(const GroundPoint* points, int count, SDL_Color colour, int part = -1);
    void AddBox(const GroundBox& box, SDL_Color colour, int part = -1);
    void AddDisc(GroundPoint centre, float radius, SDL_Color colour, int part = -1, int segments = 14);
    // A straight strip from a to b, `width` wide.
    void AddStrip(GroundPoint a, GroundPoint b, float width, SDL_Color colour, int part = -1);

    // Draws the polygons the camera sees; partShown[i] says whether part i is drawn.
    void Draw(Painter& p, const WorldCamera& camera, const std::vector<char>* partShown = nullptr) const;

    std::size_t size() const { return polys_.size(); }
    const std::vector<Poly>& polys() const { return polys_; }
    const std::vector<GroundPoint>& points() const { return points_; }

private:
    std::vector<GroundPoint> points_;
    std::vector<Poly> polys_;
};

// Corners of a box, walked round in order.
void BoxCorners(const GroundBox& box, GroundPoint out[4]);

}  // namespace bus::sdl
