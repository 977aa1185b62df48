// Small solid shapes written into a MeshData: quads, boxes, bent boxes, cylinders, cones,
// extruded profiles and stroke glyphs. Every face is given with a direction that points out of
// the solid, and the writer orders its corners to match, so windings stay right however a
// shape is placed. Normals are flat per triangle.
#pragma once
#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "sdl/render/world3d/mesh_data.h"

namespace bus::sdl {

// A rigid placement: an origin and three unit axes (right, up, forward), turned but never
// mirrored.
struct Frame {
    glm::vec3 origin{0};
    glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};

    glm::vec3 P(glm::vec3 local) const { return origin + x * local.x + y * local.y + z * local.z; }
    glm::vec3 D(glm::vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    // On the ground at `origin`, facing `headingDeg` (0: +z, 90: +x).
    static Frame Heading(glm::vec3 origin, float headingDeg);
};

class MeshWriter {
public:
    explicit MeshWriter(MeshData& mesh) : mesh_(mesh), indices_(&mesh.indices) {}

    // Colour and material of what is written next.
    MeshWriter& Style(SDL_Color colour, Material material);
    // Indices go here instead of the mesh's own list (the city sorts them into chunks).
    void SendIndicesTo(std::vector<std::uint32_t>* indices) { indices_ = indices ? indices : &mesh_.indices; }
    Frame frame;  // positions and directions below are in this frame

    void Tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 out, glm::vec2 ua = {}, glm::vec2 ub = {},
             glm::vec2 uc = {});
    // A flat quad a-b-c-d round its rim; `out` tells which side is the outside.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 out, glm::vec2 ua = {},
              glm::vec2 ub = {}, glm::vec2 uc = {}, glm::vec2 ud = {});
    // A box between two corners, on the frame's axes. `skipBottom` leaves out the face under it.
    void Box(glm::vec3 lo, glm::vec3 hi, bool skipBottom = false);
    // A bent box from its eight corners: index bit 0 is +x, bit 1 is +y, bit 2 is +z.
    void Hex(const glm::vec3 corner[8], bool skipBottom = false);
    // A closed cylinder round `axis` (a unit direction in the frame) through `centre`.
    void Cylinder(glm::vec3 centre, glm::vec3 axis, float radius, float halfLength, int segments);
    // A flat round face at `centre` seen from the side `out` points to (a unit direction).
    void Disc(glm::vec3 centre, glm::vec3 out, float radius, int segments);
    // A cone standing on y: a base ring of `radius` at `base`, its tip `height` above it.
    void Cone(glm::vec3 base, float radius, float height, int segments);
    // A convex profile in the frame's x/y plane (any order round its rim) drawn out along z
    // from z0 to z1, closed at both ends.
    void Extrude(const glm::vec2* profile, int count, float z0, float z1);
    // A thin bar from a to b, `thick` wide across it in the plane whose normal is `face`, and
    // `depth` deep out of that plane.
    void Bar(glm::vec3 a, glm::vec3 b, glm::vec3 face, float thick, float depth);

private:
    std::uint32_t Vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv);

    MeshData& mesh_;
    std::vector<std::uint32_t>* indices_;
    SDL_Color colour_{255, 255, 255, 255};
    Material material_ = Material::Plain;
};

// Text made of straight strokes: digits, the gear letters and a few capitals. Drawn upright in
// the plane through `origin` with outward normal `face`, reading left to right for someone
// facing it; `height` is the glyph height, centred on origin. Unknown characters are skipped.
void WriteStrokeText(MeshWriter& w, std::string_view text, glm::vec3 origin, glm::vec3 face, glm::vec3 up,
                     float height, float depth);

}  // namespace bus::sdl
