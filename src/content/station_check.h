// Checks that a level's stations can be used from its route: every fuel point, the service, tyre
// and wash stations lie beside the route the bus drives, and the three maintenance stations,
// which a fresh level sends the bus to before its passengers, come no later than the pick-up.
#pragma once
#include <string>

#include "content/level_data.h"

namespace bus {

// Throws ContentError (file = label) naming the first station that fails.
void ValidateStations(const LevelData& level, const std::string& label);

}  // namespace bus
