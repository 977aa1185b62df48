// Reading a level's "sky" section: its day length, starting hour, mean temperature (the city's
// climate) and starting weathers.
#pragma once
#include "content/level_data.h"

namespace bus {

class JsonField;

// Faults name the file and field: an hour outside 0..24, a day of no length, a weather that
// names no preset, an empty list of starting weathers.
LevelSky ParseLevelSky(const JsonField& sky);

}  // namespace bus
