// Draws a thick polyline of world points with round joins, for the route line on the world and
// the minimap.
#pragma once
#include <SDL2/SDL_pixels.h>

#include <span>

#include "platform/core/math.h"
#include "sdl/render/painter.h"
#include "sdl/render/world_camera.h"

namespace bus::sdl {

// widthPx: on-screen width. Segments the camera cannot see are skipped.
void DrawWorldPolyline(Painter& p, const WorldCamera& camera, std::span<const Vec3> points, float widthPx,
                       SDL_Color colour);
// The same as dashes of dashPx with gaps of gapPx on the screen, the pattern running on across
// the points.
void DrawWorldDashes(Painter& p, const WorldCamera& camera, std::span<const Vec3> points, float widthPx, float dashPx,
                     float gapPx, SDL_Color colour);

}  // namespace bus::sdl
