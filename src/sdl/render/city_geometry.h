// The static city as plain shapes on the ground (metres, world x/z), filled in by the game from
// its level content: roads as centre lines with a width, buildings and open areas as boxes
// (GroundBox: turned by heading degrees, sizeX across the heading, sizeZ along it).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/ground_geometry.h"

namespace bus::sdl {

struct CityRoad {
    float width = 9;  // metres, kerb to kerb
    int lanes = 2;    // both directions together; an even count gets a centre line
    std::vector<GroundPoint> points;
};

struct CityBuilding {
    GroundBox footprint;
    float height = 10;  // metres: taller ones cast longer shadows
};

enum class GroundKind { Park, Plaza, Water, Beach, Desert, Construction };
GroundKind GroundKindFromName(std::string_view kind);  // unknown names are plazas

struct CityArea {
    GroundBox box;
    GroundKind kind = GroundKind::Park;
};

// Scenery that may come and go with the game's city parts: drawn while an active object named
// `objectName` exists (always when it is empty). Boxes are in world coordinates.
struct CityPart {
    std::string objectName;
    std::vector<CityBuilding> buildings;
    std::vector<CityArea> areas;
};

// A place the minimap marks with its own symbol.
enum class MapIconKind { Fuel, Service, Tyre, Wash };
struct MapIcon {
    MapIconKind kind = MapIconKind::Fuel;
    float x = 0, z = 0;
};

struct CityGeometry {
    std::vector<CityRoad> roads;
    std::vector<CityPart> parts;
    std::vector<MapIcon> icons;
    float pavementWidth = 3;  // metres each side of a road
};

}  // namespace bus::sdl
