// Reads one levels/NN_city.json into LevelData: types, ranges and references between fields
// (city part names, road and traffic group indexes) here; the layout checks that need the
// whole level (on the road, off the road, route order) follow in ValidateLevelLayout.
#include <algorithm>
#include <filesystem>

#include "content/content_loader.h"
#include "content/json_field.h"
#include "content/level_sky.h"
#include "content/level_validator.h"

namespace bus {
namespace {

constexpr float kMaxCoordinate = 100000.0f;  // m; anything beyond is a typo, not a city

// The array holds x first, then z. The size is checked before either element is read, so a third
// number is refused rather than dropped.
GroundPoint ParsePoint(const JsonField& f) {
    if (f.Size() != 2) f.Fail("expected [x, z], found " + std::to_string(f.Size()) + " numbers");
    return {f[0].NumberIn(-kMaxCoordinate, kMaxCoordinate), f[1].NumberIn(-kMaxCoordinate, kMaxCoordinate)};
}

Placement ParsePlacement(const JsonField& f) {
    return {f["x"].NumberIn(-kMaxCoordinate, kMaxCoordinate), f["z"].NumberIn(-kMaxCoordinate, kMaxCoordinate),
            f["heading"].NumberIn(-360, 360)};
}

// Position, heading and size sit side by side in one object, so the same field serves
// ParsePlacement and the size lookup. The first size runs across the heading (sizeX), the second
// along it (sizeZ).
GroundBox ParseBox(const JsonField& f) {
    const Placement at = ParsePlacement(f);
    const JsonField size = f["size"];
    if (size.Size() != 2) size.Fail("expected [across, along], found " + std::to_string(size.Size()) + " numbers");
    return {at.x, at.z, at.heading, size[0].PositiveNumber(), size[1].PositiveNumber()};
}

// "" or one of the ten lockable cities.
std::string ParseCityKey(const JsonField& f) {
    std::string key = f.String();
    // The match is exact, case included: "Denver" passes and "denver" fails. The message below
    // spells the keys out by hand, so it has to change together with kCityUnlockKeys.
    if (!key.empty() && std::find(kCityUnlockKeys.begin(), kCityUnlockKeys.end(), key) == kCityUnlockKeys.end())
        f.Fail("\"" + key + "\" is not a city key (LasVegas, LosAngeles, Denver, Kansas, Chicago, NewYork, SanAntonio, "
               "NewOrleans, Miami, Phoenix)");
    return key;
}

RoadSegment ParseRoad(const JsonField& f) {
    RoadSegment r;
    r.name = f["name"].String();
    r.width = f["width"].NumberIn(3, 60);
    r.lanes = f["lanes"].IntIn(1, 10);
    const JsonField pts = f["points"];
    // Segments join neighbouring points, so a single point would give a road without length.
    if (pts.Size() < 2) pts.Fail("a road needs at least two points");
    r.points = pts.Each(ParsePoint);
    return r;
}

// Buildings and parks stay in the part's own frame here. The layout check moves them to level
// coordinates with PlaceBox before comparing them with the roads.
CityPart ParseCityPart(const JsonField& f) {
    CityPart p;
    p.name = f["name"].NonEmptyString();
    p.placement = ParsePlacement(f);
    p.buildings = f["buildings"].Each([](const JsonField& b) { return Building{ParseBox(b), b["height"].PositiveNumber()}; });
    p.parks = f["parks"].Each([](const JsonField& k) { return Park{ParseBox(k), k["kind"].NonEmptyString()}; });
    return p;
}

// Resolves a reference against the parts already in `level`, so it can only be used once cityParts
// is filled. The fault is reported at the referring field, not at the list of parts.
std::string PartName(const JsonField& f, const LevelData& level) {
    std::string name = f.String();
    if (!level.FindCityPart(name)) f.Fail("no city part is named \"" + name + "\"");
    return name;
}

TrafficSignal ParseSignal(const JsonField& f) {
    TrafficSignal s;
    s.name = f["name"].String();
    // x, z and heading of the signal object itself belong to the pole; the red light volume is a
    // nested box with its own position, and that is the one checked to lie on a road.
    s.pole = ParsePlacement(f);
    s.redLightVolume = ParseBox(f["redLightVolume"]);
    s.greenSeconds = f["greenSeconds"].PositiveNumber();
    s.yellowSeconds = f["yellowSeconds"].PositiveNumber();
    s.redSeconds = f["redSeconds"].PositiveNumber();
    s.offsetSeconds = f["offsetSeconds"].NumberIn(0, 3600);
    return s;
}

// Fields are read in dependency order: roads before the traffic groups that index them, city parts
// before the names that refer to them, traffic groups before their activators. Moving a reader
// ahead of its list would make valid references fail.
LevelData ParseLevel(const JsonField& root, const std::string& fileName) {
    LevelData lv;
    lv.fileName = fileName;
    lv.index = root["index"].Int();
    lv.name = root["name"].NonEmptyString();
    lv.cityKey = ParseCityKey(root["cityKey"]);
    // A unit is kMetresPerDistanceUnit, about 28.9 m, so 1000 units stand for roughly 28.9 km.
    lv.totalDistance = root["totalDistance"].IntIn(1, 1000000);
    const JsonField start = root["start"];
    lv.start = {start["x"].Number(), start["y"].Number(), start["z"].Number(), start["heading"].NumberIn(-360, 360)};

    const JsonField roads = root["roads"];
    if (roads.Size() == 0) roads.Fail("a level needs at least one road");
    lv.roads = roads.Each(ParseRoad);

    const JsonField parts = root["cityParts"];
    // A plain loop rather than Each, because every part is compared with those stored before it.
    // FindCityPart returns the first match, so a second part of the same name could never be
    // reached by name.
    for (std::size_t i = 0; i < parts.Size(); ++i) {
        CityPart part = ParseCityPart(parts[i]);
        if (lv.FindCityPart(part.name)) parts[i]["name"].Fail("a city part named \"" + part.name + "\" comes earlier");
        lv.cityParts.push_back(std::move(part));
    }
    // Both names must exist, so an empty cityParts list passes the loop above but is refused here.
    lv.homeCity = PartName(root["homeCity"], lv);
    lv.nextCity = PartName(root["nextCity"], lv);
    lv.secondCityTrigger = ParseBox(root["secondCityTrigger"]);
    lv.roadPatches = root["roadPatches"].Each([&](const JsonField& f) {
        return RoadPatch{ParseBox(f["trigger"]), PartName(f["homePatch"], lv), PartName(f["nextPatch"], lv)};
    });

    const JsonField route = root["routePoints"];
    // The route order check needs the drop stop at a higher route index than the pick-up stop.
    // With one route point both would get index 0 and no level could pass.
    if (route.Size() < 2) route.Fail("empty route: a level needs at least two route points");
    lv.routePoints = route.Each([](const JsonField& f) { return RoutePoint{ParseBox(f), f["save"].Bool()}; });

    lv.pickUpStop = ParseBox(root["pickUpStop"]);
    lv.dropStop = ParseBox(root["dropStop"]);
    // The trigger box and the key of the city it unlocks share one object; an empty key is
    // accepted, as the last level has no next city.
    lv.finalParking = {ParseBox(root["finalParking"]), ParseCityKey(root["finalParking"]["unlockedCityName"])};
    const JsonField fuel = root["fuelStations"];
    if (fuel.Size() == 0) fuel.Fail("a level needs at least one fuel station");
    lv.fuelStations = fuel.Each(ParseBox);
    lv.serviceStation = ParseBox(root["serviceStation"]);
    lv.tyreStation = ParseBox(root["tyreStation"]);
    lv.washStation = ParseBox(root["washStation"]);
    lv.speedLimitZones = root["speedLimitZones"].Each([](const JsonField& f) {
        return SpeedLimitZone{f["limitKmh"].IntIn(5, 200), ParseBox(f["startSign"]), ParseBox(f["endSign"]),
                              ParseBox(f["camera"])};
    });
    lv.speedCameras = root["speedCameras"].Each(ParseBox);
    lv.trafficSignals = root["trafficSignals"].Each(ParseSignal);
    lv.tollPlazas = root["tollPlazas"].Each([](const JsonField& f) {
        return TollPlaza{f["name"].String(), ParseBox(f["trigger"]), f["toll"].IntIn(1, 100000), ParsePlacement(f["barrier"])};
    });
    lv.trafficGroups = root["trafficGroups"].Each([&](const JsonField& f) {
        TrafficGroup g;
        g.name = f["name"].NonEmptyString();
        // The bound is the number of roads read above, so a group cannot name a road the level
        // lacks.
        g.roads = f["roads"].Each([&](const JsonField& r) { return static_cast<int>(IndexInto(r, lv.roads.size(), "roads")); });
        g.cars = f["cars"].IntIn(0, 500);
        return g;
    });
    lv.trafficActivators = root["trafficActivators"].Each([&](const JsonField& f) {
        // Taken after the whole group list is stored. In a level without groups n is 0, which
        // leaves no valid index for an activator.
        const std::size_t n = lv.trafficGroups.size();
        return TrafficActivation{ParseBox(f["trigger"]), static_cast<int>(IndexInto(f["firstGroup"], n, "trafficGroups")),
                                static_cast<int>(IndexInto(f["group"], n, "trafficGroups"))};
    });
    lv.weatherZones = root["weatherZones"].Each([](const JsonField& f) {
        // Presets count from 0, hence the minus one: five presets allow 0 to 4.
        return WeatherZone{ParseBox(f["trigger"]), f["weatherIndex"].IntIn(0, kWeatherPresetCount - 1)};
    });
    lv.rescueColliders = root["rescueColliders"].Each(ParseBox);
    // The section is optional. Without it the LevelSky defaults stand: a 24 minute day starting at
    // 9, 20 degrees and preset 0.
    if (root.Has("sky")) lv.sky = ParseLevelSky(root["sky"]);
    return lv;
}

}  // namespace

LevelData LoadLevel(const std::string& path, const std::string& label) {
    const nlohmann::json doc = ReadJsonFile(path, label);
    // Only the last path component is kept: "levels/03_denver.json" gives "03_denver.json". Faults
    // use `label` instead.
    LevelData level = ParseLevel(JsonField(doc, label), std::filesystem::path(path).filename().string());
    // Runs on the complete level, since it compares triggers and scenery with all roads and the
    // stops with the whole route. A fault throws ContentError, so the caller gets no level.
    ValidateLevelLayout(level, label);
    return level;
}

}  // namespace bus
