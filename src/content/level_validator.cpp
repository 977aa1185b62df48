// Layout checks for one level, on top of what parsing already checked:
//  - the start pose, every route point and the centre of every trigger lie on a road;
//  - no building, park or rescue collider touches a road;
//  - the pick-up stop comes before the drop stop, which comes no later than the final
//    parking, and every save point lies strictly between pick-up and drop: a save before the
//    pick-up would resume a level whose passengers never boarded, and one after the drop
//    would re-arm a drop-off that has already happened;
//  - no stop stands on a crossing or a junction.
// Where a trigger "is" along the route is the index of its nearest route point.
#include "content/level_validator.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "content/content_error.h"
#include "content/road_grid.h"
#include "content/station_check.h"
#include "content/road_rules_validator.h"
#include "content/stop_check.h"

namespace bus {
namespace {

// Positions in files are rounded to centimetres.
constexpr float kOnRoadTolerance = 0.05f;

std::string Indexed(const std::string& list, std::size_t i) { return list + "[" + std::to_string(i) + "]"; }

std::string Metres(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f m", static_cast<double>(v));
    return buf;
}

class LayoutCheck {
public:
    // A city holds hundreds of buildings and thousands of road segments; the grid asks only the
    // segments near each one.
    LayoutCheck(const LevelData& level, const std::string& label) : level_(level), label_(label), grid_(level.roads) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw ContentError(label_, field, problem);
    }

    std::string RoadName(int i) const {
        return Indexed("roads", static_cast<std::size_t>(i)) + " \"" + level_.roads[static_cast<std::size_t>(i)].name + "\"";
    }

    void OnRoad(const std::string& field, GroundPoint p, const char* what) const {
        if (grid_.OnSomeRoad(p, kOnRoadTolerance)) return;
        const RoadHit hit = NearestRoad(level_, p);  // only to say how far off it is
        if (hit.clearance <= kOnRoadTolerance) return;
        const RoadSegment& road = level_.roads[static_cast<std::size_t>(hit.road)];
        Fail(field, std::string(what) + " is off every road: nearest is " + RoadName(hit.road) + ", " + Metres(hit.distance) +
                        " from its centreline (half width " + Metres(road.width / 2) + ")");
    }

    // `field()` names the box; it is only called for the message.
    template <class Field>
    void OffRoads(const Field& field, const GroundBox& box, const char* what) const {
        const int road = grid_.FirstRoadOverlapping(box);
        if (road >= 0) Fail(field(), std::string(what) + " overlaps road " + RoadName(road));
    }

    std::size_t RouteIndex(const TriggerBox& box) const {
        std::size_t best = 0;
        float bestDist = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < level_.routePoints.size(); ++i) {
            const float d = Distance({box.x, box.z}, {level_.routePoints[i].trigger.x, level_.routePoints[i].trigger.z});
            if (d < bestDist) {
                bestDist = d;
                best = i;
            }
        }
        return best;
    }

private:
    const LevelData& level_;
    const std::string& label_;
    RoadGrid grid_;
};

void CheckTriggersOnRoads(const LevelData& lv, const LayoutCheck& c) {
    auto on = [&](const std::string& field, const TriggerBox& b) { c.OnRoad(field, {b.x, b.z}, "trigger centre"); };
    c.OnRoad("start", {lv.start.x, lv.start.z}, "start position");
    for (std::size_t i = 0; i < lv.routePoints.size(); ++i) {
        const TriggerBox& t = lv.routePoints[i].trigger;
        c.OnRoad(Indexed("routePoints", i), {t.x, t.z}, "route point");
    }
    on("secondCityTrigger", lv.secondCityTrigger);
    for (std::size_t i = 0; i < lv.roadPatches.size(); ++i) on(Indexed("roadPatches", i) + ".trigger", lv.roadPatches[i].trigger);
    on("pickUpStop", lv.pickUpStop);
    on("dropStop", lv.dropStop);
    on("finalParking", lv.finalParking.trigger);
    for (std::size_t i = 0; i < lv.fuelStations.size(); ++i) on(Indexed("fuelStations", i), lv.fuelStations[i]);
    on("serviceStation", lv.serviceStation);
    on("tyreStation", lv.tyreStation);
    on("washStation", lv.washStation);
    for (std::size_t i = 0; i < lv.speedLimitZones.size(); ++i) {
        const std::string base = Indexed("speedLimitZones", i);
        on(base + ".startSign", lv.speedLimitZones[i].startSign);
        on(base + ".endSign", lv.speedLimitZones[i].endSign);
        on(base + ".camera", lv.speedLimitZones[i].camera);
    }
    for (std::size_t i = 0; i < lv.speedCameras.size(); ++i) on(Indexed("speedCameras", i), lv.speedCameras[i]);
    for (std::size_t i = 0; i < lv.trafficSignals.size(); ++i)
        on(Indexed("trafficSignals", i) + ".redLightVolume", lv.trafficSignals[i].redLightVolume);
    for (std::size_t i = 0; i < lv.tollPlazas.size(); ++i) on(Indexed("tollPlazas", i) + ".trigger", lv.tollPlazas[i].trigger);
    for (std::size_t i = 0; i < lv.trafficActivators.size(); ++i)
        on(Indexed("trafficActivators", i) + ".trigger", lv.trafficActivators[i].trigger);
    for (std::size_t i = 0; i < lv.weatherZones.size(); ++i) on(Indexed("weatherZones", i) + ".trigger", lv.weatherZones[i].trigger);
}

void CheckSceneryOffRoads(const LevelData& lv, const LayoutCheck& c) {
    for (std::size_t p = 0; p < lv.cityParts.size(); ++p) {
        const CityPart& part = lv.cityParts[p];
        const std::string base = Indexed("cityParts", p);
        for (std::size_t b = 0; b < part.buildings.size(); ++b)
            c.OffRoads([&] { return Indexed(base + ".buildings", b); }, PlaceBox(part.placement, part.buildings[b].footprint),
                       "building");
        for (std::size_t k = 0; k < part.parks.size(); ++k)
            c.OffRoads([&] { return Indexed(base + ".parks", k); }, PlaceBox(part.placement, part.parks[k].area), "park");
    }
    for (std::size_t i = 0; i < lv.rescueColliders.size(); ++i)
        c.OffRoads([&] { return Indexed("rescueColliders", i); }, lv.rescueColliders[i], "rescue collider");
}

void CheckRouteOrder(const LevelData& lv, const LayoutCheck& c) {
    const std::size_t pick = c.RouteIndex(lv.pickUpStop);
    const std::size_t drop = c.RouteIndex(lv.dropStop);
    const std::size_t park = c.RouteIndex(lv.finalParking.trigger);
    if (drop <= pick) c.Fail("dropStop", "comes before the pick-up stop along the route");
    if (park < drop) c.Fail("finalParking", "comes before the drop stop along the route");
    for (std::size_t i = 0; i < lv.routePoints.size(); ++i) {
        if (!lv.routePoints[i].save) continue;
        if (i <= pick)
            c.Fail(Indexed("routePoints", i) + ".save", "a save point must come after the pick-up stop (route point " +
                                                            std::to_string(pick) + ")");
        if (i >= drop)
            c.Fail(Indexed("routePoints", i) + ".save", "a save point must come before the drop stop (route point " +
                                                            std::to_string(drop) + ")");
    }
}

}  // namespace

RoadHit NearestRoad(const LevelData& level, GroundPoint p) {
    RoadHit best;
    best.clearance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < level.roads.size(); ++i) {
        const float d = DistanceToPolyline(p, level.roads[i].points);
        const float clearance = d - level.roads[i].width / 2;
        if (clearance < best.clearance) best = {static_cast<int>(i), d, clearance};
    }
    return best;
}

void ValidateLevelLayout(const LevelData& level, const std::string& label) {
    const LayoutCheck check(level, label);
    CheckTriggersOnRoads(level, check);
    CheckSceneryOffRoads(level, check);
    CheckRouteOrder(level, check);
    ValidateStations(level, label);
    ValidateRoadRules(level, label);
    ValidateStopPlaces(level, label);
}

}  // namespace bus
