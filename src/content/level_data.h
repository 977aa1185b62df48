// One level (city) as content: roads, scenery parts, route and every trigger placed on it.
#pragma once
#include <string>
#include <vector>

#include "content/ground_geometry.h"
#include "platform/sky/weather_preset.h"

namespace bus {

// One distance unit is added per (km/h / 52) every 2 s of driving: 104 km/h for one second.
inline constexpr float kMetresPerDistanceUnit = 104.0f / 3.6f;
// Weather presets of the sky system that weather zones may name: 0 clear, 1 cloudy, 2 rain, 3 fog,
// 4 storm.
inline constexpr int kWeatherPresetCount = static_cast<int>(kWeatherPresets.size());

struct Pose {
    float x = 0;
    float y = 0;
    float z = 0;
    float heading = 0;  // degrees
};

// A road is every point within width / 2 of its centreline polyline.
struct RoadSegment {
    std::string name;
    float width = 0;  // m, kerb to kerb
    int lanes = 0;    // both directions together
    std::vector<GroundPoint> points;
};

struct Building {
    GroundBox footprint;  // in its city part's frame
    float height = 0;     // m
};

struct Park {
    GroundBox area;  // in its city part's frame
    std::string kind;  // "park", "plaza", "water", "beach", "desert", "construction"
};

// Scenery created from a template at run time: the home city, the second city, road patches.
struct CityPart {
    std::string name;
    Placement placement;  // where the part is created; its buildings and parks are relative to it
    std::vector<Building> buildings;
    std::vector<Park> parks;
};

struct RoadPatch {
    TriggerBox trigger;
    std::string homePatch;  // city part hidden when the bus enters
    std::string nextPatch;  // city part created then
};

struct RoutePoint {
    TriggerBox trigger;
    bool save = false;  // passing it saves the level
};

struct FinalParking {
    TriggerBox trigger;
    std::string unlockedCityName;  // store key of the next city; empty for the last level
};

struct SpeedLimitZone {
    int limitKmh = 0;
    TriggerBox startSign;
    TriggerBox endSign;
    TriggerBox camera;
};

struct TrafficSignal {
    std::string name;
    Placement pole;
    TriggerBox redLightVolume;  // present only while the signal shows red
    float greenSeconds = 0;
    float yellowSeconds = 0;
    float redSeconds = 0;
    float offsetSeconds = 0;  // where in its cycle the signal starts
};

struct TollPlaza {
    std::string name;
    TriggerBox trigger;
    int toll = 0;
    Placement barrier;
};

struct TrafficGroup {
    std::string name;
    std::vector<int> roads;  // indexes into LevelData::roads
    int cars = 0;
};

struct TrafficActivation {
    TriggerBox trigger;
    int firstGroup = 0;  // index into trafficGroups, shown 2 s after the scene starts
    int group = 0;       // index into trafficGroups, shown when the bus first enters
};

struct WeatherZone {
    TriggerBox trigger;
    int weatherIndex = 0;
};

// The city's day and climate: how the sky system runs in this level.
struct LevelSky {
    float dayMinutes = 24;          // game minutes for a whole day
    float startHour = 9;            // 0 .. 24
    float meanTemperature = 20;     // degrees C
    std::vector<int> randomWeather{0};  // presets the level may start in, picked at random
};

struct LevelData {
    int index = 0;
    std::string fileName;  // "03_denver.json"
    std::string name;      // shown to the player
    std::string cityKey;   // store key that unlocks this level; empty for the start city
    int totalDistance = 0;  // route length in distance units
    Pose start;
    std::vector<RoadSegment> roads;
    std::vector<CityPart> cityParts;
    std::string homeCity;
    std::string nextCity;
    TriggerBox secondCityTrigger;
    std::vector<RoadPatch> roadPatches;
    std::vector<RoutePoint> routePoints;  // in driving order
    TriggerBox pickUpStop;
    TriggerBox dropStop;
    FinalParking finalParking;
    std::vector<TriggerBox> fuelStations;
    TriggerBox serviceStation;
    TriggerBox tyreStation;
    TriggerBox washStation;
    std::vector<SpeedLimitZone> speedLimitZones;
    std::vector<TriggerBox> speedCameras;  // cameras outside every zone: they hold the bus to its top speed
    std::vector<TrafficSignal> trafficSignals;
    std::vector<TollPlaza> tollPlazas;
    std::vector<TrafficGroup> trafficGroups;
    std::vector<TrafficActivation> trafficActivators;
    std::vector<WeatherZone> weatherZones;
    std::vector<GroundBox> rescueColliders;  // solid, off the road
    LevelSky sky;

    const CityPart* FindCityPart(const std::string& partName) const;
    // Metres from the start pose through every route point in order.
    float RouteLengthMetres() const;
};

}  // namespace bus
