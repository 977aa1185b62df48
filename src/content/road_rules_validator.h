// Checks a level's rules of the road: every city has a speed zone whose camera lies inside it, a
// camera outside every zone, a signal, a toll plaza and a traffic activator, and every traffic
// group's cars fit the city.
#pragma once
#include <string>

#include "content/level_data.h"

namespace bus {

// Throws ContentError (file = label) at the first fault, naming the field by its JSON path.
void ValidateRoadRules(const LevelData& level, const std::string& label);

}  // namespace bus
