// Triangle meshes on the CPU, in the form the 3D renderer uploads: the city, the buses, the cars,
// the people and the props are all generated into these from content, once per level or model.
//
// Space is the game's own: metres, x right, y up, z forward (a heading of 0 faces +z). For every
// triangle (a, b, c), cross(b - a, c - a) computed on the raw numbers points out of the solid.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace bus::sdl {

// How a surface is shaded; the renderer's shaders switch on it.
enum class Material : std::uint8_t {
    Plain,     // lit colour
    Paint,     // lit colour times the instance's tint (a bus's paint, a car's colour)
    Facade,    // a building wall: uv in metres (along the wall, up); windows drawn on it, lit at night
    Roof,
    Asphalt,   // uv in metres along and across the road, for wear and wet shine
    Marking,   // road paint
    Pavement,
    Grass,
    Water,
    Glass,     // windows of vehicles and shelters: dark, shiny
    Lamp,      // a light's own face: full bright in its colour while the instance's glow is on
    Tyre,
};

struct MeshVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    std::uint8_t colour[4] = {255, 255, 255, 255};  // sRGB, alpha 255 unless see-through
    glm::vec2 uv{0};
    std::uint8_t material = 0;  // a Material
    std::uint8_t pad[3] = {0, 0, 0};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    bool empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Appends another mesh's triangles after this one's.
    void Append(const MeshData& other) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        for (std::uint32_t i : other.indices) indices.push_back(base + i);
    }
};

}  // namespace bus::sdl
