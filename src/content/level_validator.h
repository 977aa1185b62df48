// Checks a parsed level's layout: drivable on its roads, scenery off them, stops in route order.
#pragma once
#include <string>

#include "content/level_data.h"

namespace bus {

// Throws ContentError (file = label) at the first fault, naming the field by its JSON path.
void ValidateLevelLayout(const LevelData& level, const std::string& label);

// Distances measure from a road's centreline; a point is on a road within width / 2 of it.
struct RoadHit {
    int road = -1;        // index into level.roads, -1 when there are none
    float distance = 0;   // m from that road's centreline
    float clearance = 0;  // distance minus half width; <= 0 means on the road
};
RoadHit NearestRoad(const LevelData& level, GroundPoint p);

}  // namespace bus
