// The static city as plain shapes on the ground (metres, world x/z), filled in by the game from
// its level content: roads as centre lines with a width, buildings and open areas as boxes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bus::sdl {

struct CityPoint {
    float x = 0;
    float z = 0;
};

// A rectangle turned by heading degrees (0 faces +z, clockwise from above); sizeX runs across
// the heading, sizeZ along it.
struct CityBox {
    float x = 0;
    float z = 0;
    float heading = 0;
    float sizeX = 0;
    float sizeZ = 0;
};

struct CityRoad {
    float width = 9;  // metres, kerb to kerb
    int lanes = 2;    // both directions together; an even count gets a centre line
    std::vector<CityPoint> points;
};

struct CityBuilding {
    CityBox footprint;
    float height = 10;  // metres: taller ones cast longer shadows
};

enum class GroundKind { Park, Plaza, Water, Beach, Desert, Construction };
GroundKind GroundKindFromName(std::string_view kind);  // unknown names are plazas

struct CityArea {
    CityBox box;
    GroundKind kind = GroundKind::Park;
};

// Scenery that may come and go with the game's city parts: drawn while an active object named
// `objectName` exists (always when it is empty). Boxes are in world coordinates.
struct CityPart {
    std::string objectName;
    std::vector<CityBuilding> buildings;
    std::vector<CityArea> areas;
};

struct CityGeometry {
    std::vector<CityRoad> roads;
    std::vector<CityPart> parts;
    float pavementWidth = 3;  // metres each side of a road
};

}  // namespace bus::sdl
