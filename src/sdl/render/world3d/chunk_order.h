// Lays the city's chunks out place by place instead of part by part, so that the chunks of one
// stretch of ground sit side by side in the index buffer and the renderer draws each stretch
// (all its shown parts) in one call.
#pragma once
#include "sdl/render/world3d/city_mesh.h"

namespace bus::sdl {

constexpr float kDrawCellMetres = 2 * kCityCellMetres;

// Reorders `city.mesh.indices` and `city.chunks` together; the triangles stay the same.
void OrderChunksByPlace(CityMesh& city);

}  // namespace bus::sdl
