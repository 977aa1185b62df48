/*
 * Measures each station against the route in two ways: its distance from the line through the
 * route points, and, for the maintenance stations, its order against the pick-up stop. The first
 * station to fail ends the check with an exception, so later ones go unreported.
 */
#include "content/station_check.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "content/content_error.h"

namespace bus {
namespace {

// A station's centre may stand this far from the route's line: the kerb of the widest road.
constexpr float kBesideRoute = 12.0f;

std::size_t NearestRoutePoint(const LevelData& lv, GroundPoint p) {
    std::size_t best = 0;
    float bestDist = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < lv.routePoints.size(); ++i) {
        const float d = Distance(p, {lv.routePoints[i].trigger.x, lv.routePoints[i].trigger.z});
        // An equal distance does not replace the earlier point, so ties go to the lower index.
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

void ValidateStations(const LevelData& lv, const std::string& label) {
    std::vector<GroundPoint> route;
    for (const RoutePoint& r : lv.routePoints) route.push_back({r.trigger.x, r.trigger.z});
    if (route.size() < 2) return;  // the route's own checks report this

    auto beside = [&](const std::string& field, const TriggerBox& b) {
        // Measured from the box's centre to the line between points, not to the nearest point, so
        // widely spaced points do not count against a station. Exactly 12 m passes.
        const float d = DistanceToPolyline({b.x, b.z}, route);
        if (d <= kBesideRoute) return;
        char problem[128];
        std::snprintf(problem, sizeof problem, "station is %.1f m from the route (at most %.0f m)",
                      static_cast<double>(d), static_cast<double>(kBesideRoute));
        throw ContentError(label, field, problem);
    };
    for (std::size_t i = 0; i < lv.fuelStations.size(); ++i)
        beside("fuelStations[" + std::to_string(i) + "]", lv.fuelStations[i]);

    const std::size_t pick = NearestRoutePoint(lv, {lv.pickUpStop.x, lv.pickUpStop.z});
    const struct {
        const char* field;
        const TriggerBox& box;
    } maintenance[] = {{"washStation", lv.washStation}, {"serviceStation", lv.serviceStation}, {"tyreStation", lv.tyreStation}};
    for (const auto& m : maintenance) {
        beside(m.field, m.box);
        // Sharing the pick-up's nearest point is allowed: with the pick-up at 5, a station at 5
        // passes and one at 6 throws.
        if (NearestRoutePoint(lv, {m.box.x, m.box.z}) > pick)
            throw ContentError(label, m.field, "comes after the pick-up stop along the route: a fresh level sends the bus "
                                               "there before it has passengers");
    }
}

}  // namespace bus
