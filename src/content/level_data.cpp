/*
 * Finds a city part by exact name, and measures the route as straight ground legs between trigger
 * centres, ignoring height and road bends.
 */
#include "content/level_data.h"

namespace bus {

const CityPart* LevelData::FindCityPart(const std::string& partName) const {
    // The pointer returned points into cityParts, so adding a part later can leave it dangling.
    for (const CityPart& part : cityParts)
        if (part.name == partName) return &part;
    return nullptr;
}

float LevelData::RouteLengthMetres() const {
    float total = 0;
    GroundPoint at{start.x, start.z};
    for (const RoutePoint& rp : routePoints) {
        const GroundPoint next{rp.trigger.x, rp.trigger.z};
        total += Distance(at, next);
        at = next;
    }
    return total;
}

}  // namespace bus
