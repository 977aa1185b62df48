// Lays the city's chunks out place by place instead of part by part, so that the chunks of one
// stretch of ground sit side by side in the index buffer and the renderer draws each stretch
// (all its shown parts) in one call.
#pragma once
#include "sdl/render/world3d/city_mesh.h"

namespace bus::sdl {

constexpr float kDrawCellMetres = 2 * kCityCellMetres;

// Splits each chunk in up to three by the look of its triangles, so that each look is drawn with
// a shader doing only what it needs. A wall is in the shade when it turns from the sun whatever
// the hour (`SunDirection` of any dusk).
void SplitChunksByLook(CityMesh& city);

// Reorders `city.mesh.indices` and `city.chunks` together; the triangles stay the same. Walls
// come first, turned to the sun before turned from it (they hide the streets behind them), then
// the rest; each look lies place by place.
void OrderChunksByPlace(CityMesh& city);

}  // namespace bus::sdl
