/*
 * Copies a level's roads, city parts and stations into a CityGeometry that the renderer can draw
 * without knowing the level types. Road points are taken as they stand, while building footprints
 * and park areas go through their part's placement.
 */
#include "app/city_from_level.h"

#include "content/level_data.h"

namespace bus {

sdl::CityGeometry CityFromLevel(const LevelData& level) {
    sdl::CityGeometry city;
    for (const RoadSegment& road : level.roads) {
        sdl::CityRoad r;
        r.width = road.width;
        r.lanes = road.lanes;
        r.points = road.points;
        city.roads.push_back(std::move(r));
    }
    for (const CityPart& part : level.cityParts) {
        sdl::CityPart out;
        // Drawn while the object the level makes for this part is shown.
        out.objectName = part.name;
        for (const Building& b : part.buildings)
            out.buildings.push_back({PlaceBox(part.placement, b.footprint), b.height});
        for (const Park& p : part.parks)
            out.areas.push_back({PlaceBox(part.placement, p.area), sdl::GroundKindFromName(p.kind)});
        city.parts.push_back(std::move(out));
    }
    // Stations use their own x and z, with no part placement applied. There can be several fuel
    // icons or none, but exactly one each for service, tyres and washing.
    for (const TriggerBox& fuel : level.fuelStations) city.icons.push_back({sdl::MapIconKind::Fuel, fuel.x, fuel.z});
    city.icons.push_back({sdl::MapIconKind::Service, level.serviceStation.x, level.serviceStation.z});
    city.icons.push_back({sdl::MapIconKind::Tyre, level.tyreStation.x, level.tyreStation.z});
    city.icons.push_back({sdl::MapIconKind::Wash, level.washStation.x, level.washStation.z});
    return city;
}

}  // namespace bus
