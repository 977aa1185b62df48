/*
 * Refuses a level whose speed zones, cameras, signals, tolls or activators break the rules,
 * throwing at the first fault. Order along the road is judged by nearest route point, so each
 * comparison is between whole indices and not distances driven. Zones are checked before the
 * free-standing cameras, whose test relies on the same sign positions.
 */
#include "content/road_rules_validator.h"

#include <cmath>
#include <limits>

#include "content/content_error.h"

namespace bus {

namespace {

// Where a box lies along the route: the index of its nearest route point.
std::size_t RouteIndex(const LevelData& lv, const TriggerBox& box) {
    std::size_t best = 0;
    float bestDist = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < lv.routePoints.size(); ++i) {
        const float d = std::hypot(box.x - lv.routePoints[i].trigger.x, box.z - lv.routePoints[i].trigger.z);
        // The strict comparison keeps the earliest point on a tie. With no route points the result
        // is 0.
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

bool Inside(const LevelData& lv, const SpeedLimitZone& zone, const TriggerBox& box) {
    const std::size_t at = RouteIndex(lv, box);
    // Both ends are exclusive: with signs at points 3 and 7, only 4 to 6 count as inside. A box
    // that shares a sign's nearest point is outside.
    return at > RouteIndex(lv, zone.startSign) && at < RouteIndex(lv, zone.endSign);
}

}  // namespace

void ValidateRoadRules(const LevelData& lv, const std::string& label) {
    auto fail = [&](const std::string& field, const std::string& problem) { throw ContentError(label, field, problem); };
    if (lv.speedLimitZones.empty()) fail("speedLimitZones", "a level needs at least one speed limit zone");
    for (std::size_t i = 0; i < lv.speedLimitZones.size(); ++i) {
        const SpeedLimitZone& z = lv.speedLimitZones[i];
        const std::string base = "speedLimitZones[" + std::to_string(i) + "]";
        // Signs sharing one nearest point fail too, since no order can be told between them.
        if (RouteIndex(lv, z.endSign) <= RouteIndex(lv, z.startSign))
            fail(base + ".endSign", "the end sign must come after the start sign along the route");
        if (!Inside(lv, z, z.camera)) fail(base + ".camera", "the zone's camera must lie between its signs");
    }
    if (lv.speedCameras.empty()) fail("speedCameras", "a level needs a speed camera outside every zone");
    for (std::size_t i = 0; i < lv.speedCameras.size(); ++i)
        for (const SpeedLimitZone& z : lv.speedLimitZones)
            if (Inside(lv, z, lv.speedCameras[i]))
                fail("speedCameras[" + std::to_string(i) + "]", "lies inside a speed limit zone");
    if (lv.trafficSignals.empty()) fail("trafficSignals", "a level needs at least one traffic signal");
    if (lv.tollPlazas.empty()) fail("tollPlazas", "a level needs at least one toll plaza");
    if (lv.trafficActivators.empty()) fail("trafficActivators", "a level needs at least one traffic activator");
}

}  // namespace bus
