// Turns a level's content into the plain shapes the window draws: roads, and each city part's
// buildings and open areas in world coordinates.
#pragma once
#include "sdl/render/city_geometry.h"

namespace bus {

struct LevelData;

sdl::CityGeometry CityFromLevel(const LevelData& level);

}  // namespace bus
