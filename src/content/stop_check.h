// Checks where a level's stops stand: a bus waiting in a stop must not block a crossing or a
// junction, so every stop keeps clear of each road that runs across its heading.
#pragma once
#include <string>

#include "content/level_data.h"

namespace bus {

// Throws ContentError (file = label) naming the first stop that stands on a crossing or junction.
void ValidateStopPlaces(const LevelData& level, const std::string& label);

}  // namespace bus
