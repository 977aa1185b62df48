// The shipped content loads and drives; corrupt content is refused with file, field and problem.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game_session.h"
#include "content/content_loader.h"
#include "content/ground_geometry.h"

namespace bus {
namespace {

namespace fs = std::filesystem;

// Checks the content loader from two sides: the shipped folder must load and hold together as a
// drivable game, and damaged copies of it must be refused with a precise message. Many of the
// shipped checks share the one set that is loaded on the first call here, and they measure roads
// and routes with helpers written in the tests or taken from the ground geometry. The damaged
// copies come from a table: each row gets a temporary folder, has one file in it altered, and
// expects LoadContent to throw a ContentError whose text holds the listed parts. Tests with
// folders of their own clear them before use and delete them at the end.
const ContentSet& Shipped() {
    static const ContentSet set = LoadContent();
    return set;
}

// ---- shipped content ------------------------------------------------------------------

TEST(ContentShipped, LoadsSixBusesElevenLevelsAndTheUnlockChain) {
    const ContentSet& c = Shipped();
    ASSERT_EQ(c.buses.size(), 6u);
    // The loop below indexes levels by the eleven rows of order, so a shorter set has to stop the
    // test here instead of being read past its end.
    ASSERT_EQ(c.levels.size(), 11u);
    // Each row holds a level's file name and the city key that unlocks it. San Francisco has an
    // empty key because no earlier level leads to it.
    const std::vector<std::pair<std::string, std::string>> order = {
        {"00_san_francisco.json", ""},     {"01_las_vegas.json", "LasVegas"}, {"02_los_angeles.json", "LosAngeles"},
        {"03_denver.json", "Denver"},      {"04_kansas.json", "Kansas"},      {"05_chicago.json", "Chicago"},
        {"06_new_york.json", "NewYork"},   {"07_san_antonio.json", "SanAntonio"},
        {"08_new_orleans.json", "NewOrleans"}, {"09_miami.json", "Miami"},   {"10_phoenix.json", "Phoenix"}};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i].first);
        const LevelData& lv = c.levels[i];
        EXPECT_EQ(lv.fileName, order[i].first);
        EXPECT_EQ(lv.index, static_cast<int>(i));
        EXPECT_EQ(lv.cityKey, order[i].second);
        // Follows the chain forward: level 0 must unlock "LasVegas", which is the key of level 1,
        // and so on. Level 10 has no successor and must unlock nothing.
        EXPECT_EQ(lv.finalParking.unlockedCityName, i + 1 < order.size() ? order[i + 1].second : "");
    }
    EXPECT_EQ(c.levels[0].name, "San Francisco");
    // Naming the default folder outright has to find the same levels as leaving the argument out.
    EXPECT_EQ(LoadContent(DefaultContentDir()).levels.size(), 11u);
}

TEST(ContentShipped, BusModelsSpanMidibusToArticulatedAndTakeTheTightestCorners) {
    const std::vector<BusModel>& buses = Shipped().buses;
    // The first bus costs nothing. The loop then requires that no other bus is shorter or lighter
    // than it; equal figures would pass.
    EXPECT_EQ(buses[0].price, 0);
    const BusModel& midi = buses[0];
    for (const BusModel& b : buses) {
        SCOPED_TRACE(b.name);
        EXPECT_LE(midi.physics.length, b.physics.length);
        EXPECT_LE(midi.physics.mass, b.physics.mass);
        // The bus object's own top speed is what the speed limit falls back to outside zones;
        // below the model's, cameras there would fine a bus driving within its figures.
        EXPECT_GE(b.drivable.topSpeedKmh, static_cast<float>(b.selection.busSpeedMax));
        // Outer front corner on full lock must fit inside the 22 m corners the levels use.
        const float pi = 3.14159265f;
        // On full lock the middle of the rear axle circles at wheelbase / tan(steer angle). A 6 m
        // wheelbase at 45 degrees gives a radius of 6 m.
        const float axle = b.physics.wheelbase / std::tan(b.physics.maxSteerAngle * pi / 180.0f);
        // The outer front corner lies half a width further out than the axle's middle, and a
        // wheelbase plus the front overhang ahead of it. With the 6 m above, a width of 2.5 m and
        // an overhang of 2.5 m, that is hypot(7.25, 8.5), about 11.2 m.
        const float outer = std::hypot(axle + b.physics.width / 2, b.physics.wheelbase + b.physics.frontOverhang);
        EXPECT_LT(outer, 15.0f);
    }
    EXPECT_NEAR(midi.physics.length, 8.5f, 0.5f);
    EXPECT_NEAR(midi.physics.mass, 7000.0f, 800.0f);
    int articulated = 0;
    for (const BusModel& b : buses)
        if (b.physics.articulation && b.physics.length >= 17.5f && b.drivable.is6Tire) ++articulated;
    // A bus counts only when it has articulation data, is at least 17.5 m long and is marked as
    // six-tyred, all at once. A model with just one or two of these would leave the count at 0.
    EXPECT_EQ(articulated, 1);

    // In the garage no two look alike: each differs in length, doors, decks or articulation, and
    // offers at least four paints and three tyre styles whose wheels differ.
    std::set<std::tuple<float, int, int, bool>> looks;
    // The set refuses a duplicate, so insert().second turns false at the first bus whose length,
    // doors, decks and articulation all equal those of an earlier one.
    for (const BusModel& b : buses) {
        SCOPED_TRACE(b.name);
        EXPECT_TRUE(looks.insert({b.physics.length, b.look.doors, b.look.decks, b.physics.articulation.has_value()}).second);
        EXPECT_GE(b.paints.size(), 4u);
        EXPECT_GE(b.tyres.size(), 3u);
        // The set starts empty for each bus: two buses may share a wheel, but two styles of one
        // bus must differ in rim colour or rim size.
        std::set<std::pair<std::string, float>> wheels;
        for (const CustomStyle& t : b.tyres) EXPECT_TRUE(wheels.insert({t.rim, t.rimSize}).second) << t.name;
    }
}

TEST(ContentShipped, StoredIndexOutOfRangeFallsBackToTheFirstEntry) {
    const ContentSet& c = Shipped();
    // Addresses are compared, so the fallback has to return the set's own first entry and not a
    // copy of it. 11 is the first index past the eleven levels, as 6 is for the buses below.
    for (int bad : {-1, 11, 1 << 30}) EXPECT_EQ(&c.LevelForIndex(bad), &c.levels[0]);
    for (int bad : {-7, 6, 60}) EXPECT_EQ(&c.BusForIndex(bad), &c.buses[0]);
    // The last valid indexes still reach their own entries, which shows that the fallback does not
    // begin one too early.
    EXPECT_EQ(&c.LevelForIndex(10), &c.levels[10]);
    EXPECT_EQ(&c.BusForIndex(5), &c.buses[5]);
    const BusModel& b = c.buses[1];
    EXPECT_EQ(&b.PaintForIndex(99), &b.paints[0]);
    EXPECT_EQ(&b.TyreForIndex(-2), &b.tyres[0]);
    EXPECT_EQ(&b.TyreForIndex(1), &b.tyres[1]);
}

// ---- routes -----------------------------------------------------------------------------

// Written here rather than taken from the loader, so the two measures check each other.
float DistanceToRoad(float x, float z, const RoadSegment& road) {
    // A road with fewer than two points has no segment to measure, so it keeps this huge distance
    // and counts as far away from everything.
    float best = 1e30f;
    for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
        const GroundPoint a = road.points[i], b = road.points[i + 1];
        const float dx = b.x - a.x, dz = b.z - a.z;
        // t tells how far along the segment the foot of the perpendicular lies. Clamping it to
        // 0..1 measures to an end point once the foot falls outside: for (13, 4) and the segment
        // from (-10, 0) to (10, 0), t is 1.15, becomes 1, and the distance is hypot(3, 4) = 5.
        const float t = std::clamp(((x - a.x) * dx + (z - a.z) * dz) / (dx * dx + dz * dz), 0.0f, 1.0f);
        best = std::min(best, std::hypot(x - (a.x + t * dx), z - (a.z + t * dz)));
    }
    return best;
}

bool OnAnyRoad(const LevelData& lv, float x, float z) {
    // A point is on a road when it is within half the width of the centre line, with 5 cm of slack
    // for rounding. A road 8 m wide takes points up to 4.05 m from its middle.
    for (const RoadSegment& r : lv.roads)
        if (DistanceToRoad(x, z, r) <= r.width / 2 + 0.05f) return true;
    return false;
}

TEST(ContentShipped, CitiesDifferInClimateAndEachHasAStormSomewhere) {
    const ContentSet content = LoadContent();
    float hottest = -100, coldest = 100;
    // Both counters run over all levels together, so one storm zone and one start at 18 o'clock or
    // later, in whichever cities, satisfy the checks below.
    int storms = 0, nightStarts = 0;
    for (const LevelData& lv : content.levels) {
        hottest = std::max(hottest, lv.sky.meanTemperature);
        coldest = std::min(coldest, lv.sky.meanTemperature);
        for (const WeatherZone& z : lv.weatherZones) storms += z.weatherIndex == kStormWeather ? 1 : 0;
        nightStarts += lv.sky.startHour >= 18 ? 1 : 0;
    }
    EXPECT_GE(hottest, 30) << "a hot city that needs the A/C";
    EXPECT_LE(coldest, 5) << "a cold city that needs the heater";
    EXPECT_GT(storms, 0);
    EXPECT_GT(nightStarts, 0) << "a city whose level reaches the night";
}

TEST(ContentRoute, EveryRouteRunsOnRoadsWithoutGapsAndMatchesItsDistance) {
    for (const LevelData& lv : Shipped().levels) {
        SCOPED_TRACE(lv.fileName);
        ASSERT_GE(lv.routePoints.size(), 2u);
        EXPECT_TRUE(OnAnyRoad(lv, lv.start.x, lv.start.z));
        // The walk begins at the bus's start position, so the way to the first route point counts
        // towards the length and must keep to the 80 m limit as well.
        float px = lv.start.x, pz = lv.start.z, length = 0;
        for (std::size_t i = 0; i < lv.routePoints.size(); ++i) {
            const TriggerBox& t = lv.routePoints[i].trigger;
            EXPECT_TRUE(OnAnyRoad(lv, t.x, t.z)) << "route point " << i;
            const float gap = std::hypot(t.x - px, t.z - pz);
            EXPECT_LE(gap, 80.0f) << "before route point " << i;
            length += gap;
            px = t.x;
            pz = t.z;
        }
        // The loader's own length has to agree with this walk to half a metre, which it can only
        // do if it measures the same stretches, the one from the start included.
        EXPECT_NEAR(length, lv.RouteLengthMetres(), 0.5f);
        EXPECT_GE(length, 1500.0f);
        EXPECT_LE(length, 3000.0f);
        const float units = length / kMetresPerDistanceUnit;
        // The stored distance is in the game's units and may be off by 5 %: a route worth 100
        // units accepts 95 to 105.
        EXPECT_NEAR(static_cast<float>(lv.totalDistance), units, units * 0.05f);
    }
}

// The route line is drawn straight from point to point: through a bend too it keeps off every
// building of every city part, so the line never leads through a block.
TEST(ContentRoute, TheDrawnRouteLineNeverCrossesABuilding) {
    for (const LevelData& lv : Shipped().levels) {
        SCOPED_TRACE(lv.fileName);
        for (const CityPart& part : lv.cityParts) {
            for (const Building& b : part.buildings) {
                // Footprints are given relative to their city part. PlaceBox shifts and turns them
                // into level coordinates, the ones the route points use.
                const GroundBox box = PlaceBox(part.placement, b.footprint);
                // Each pair of neighbouring points is tested as a line of its own, so a failure
                // can name the route point where the blocked stretch begins.
                for (std::size_t i = 1; i < lv.routePoints.size(); ++i) {
                    const TriggerBox& a = lv.routePoints[i - 1].trigger;
                    const TriggerBox& c = lv.routePoints[i].trigger;
                    // The distance is 0 both when the line crosses the box and when it ends inside
                    // it, so anything above 0 means the building stands clear.
                    if (DistanceBoxToPolyline(box, {{a.x, a.z}, {c.x, c.z}}) > 0) continue;
                    ADD_FAILURE() << part.name << " building at " << box.x << ", " << box.z << " lies across the line from route point "
                                  << i - 1;
                }
            }
        }
    }
}

TEST(ContentRoute, RoadsBendNoTighterThanABusCanTurn) {
    for (const LevelData& lv : Shipped().levels) {
        for (const RoadSegment& r : lv.roads) {
            for (std::size_t i = 1; i + 1 < r.points.size(); ++i) {
                const GroundPoint a = r.points[i - 1], b = r.points[i], c = r.points[i + 1];
                const float la = std::hypot(b.x - a.x, b.z - a.z), lb = std::hypot(c.x - b.x, c.z - b.z);
                // turn is the change of direction between the two legs, 0 when the road goes
                // straight on. Rounding can push the quotient slightly past 1, where acos would
                // give NaN, hence the clamp.
                const float turn = std::acos(std::clamp(((b.x - a.x) * (c.x - b.x) + (b.z - a.z) * (c.z - b.z)) / (la * lb),
                                                        -1.0f, 1.0f));
                // Nearly straight points need no curve, and for them tan(turn / 2) in the divisor
                // below would approach zero.
                if (turn < 0.01f) continue;
                SCOPED_TRACE(lv.fileName + " " + r.name + " point " + std::to_string(i));
                // A sharp corner in a polyline is only drivable as a curve that fits its legs.
                EXPECT_LE(turn, 30.0f * 3.14159265f / 180.0f);
                // A curve of radius R uses up R * tan(turn / 2) of each leg, and it may take only
                // half a leg because the next bend needs the other half. At 30 degrees, legs of 20
                // m leave room for a radius of about 37 m, while legs of 8 m allow only 14.9 m and
                // fail.
                EXPECT_GE(std::min(la, lb) / (2.0f * std::tan(turn / 2.0f)), 15.0f);
            }
        }
    }
}

// Positive when p lies to the right of the route at its nearest route point.
float KerbSide(const LevelData& lv, const TriggerBox& box) {
    // Starts from the first point, so the route must not be empty; the loader refuses a level
    // whose route is. On equal distances the earlier route point is kept.
    const RoutePoint* near = &lv.routePoints[0];
    for (const RoutePoint& rp : lv.routePoints)
        if (std::hypot(rp.trigger.x - box.x, rp.trigger.z - box.z) < std::hypot(near->trigger.x - box.x, near->trigger.z - box.z))
            near = &rp;
    const GroundPoint right = HeadingRight(near->trigger.heading);
    // Projects the offset from that route point onto the route's right-hand direction. A box
    // straight ahead gives 0 and one on the left gives a negative value.
    return (box.x - near->trigger.x) * right.x + (box.z - near->trigger.z) * right.z;
}

TEST(ContentRoute, EveryLevelPlacesEveryFeatureWithStopsAtTheKerb) {
    for (const LevelData& lv : Shipped().levels) {
        SCOPED_TRACE(lv.fileName);
        for (const TriggerBox* stop : {&lv.pickUpStop, &lv.dropStop, &lv.finalParking.trigger, &lv.washStation,
                                       &lv.serviceStation, &lv.tyreStation, &lv.fuelStations[0]}) {
            // The two checks work as a pair: the stop has to sit to the right of the route's line,
            // yet its middle must still lie on a road where the bus can reach it.
            EXPECT_GT(KerbSide(lv, *stop), 0.5f);
            EXPECT_TRUE(OnAnyRoad(lv, stop->x, stop->z));
        }
        int saves = 0;
        for (const RoutePoint& rp : lv.routePoints) saves += rp.save ? 1 : 0;
        EXPECT_GE(saves, 3);
        EXPECT_GE(lv.speedLimitZones.size(), 2u);
        EXPECT_LE(lv.speedLimitZones.size(), 4u);
        EXPECT_GE(lv.trafficSignals.size(), 2u);
        EXPECT_LE(lv.trafficSignals.size(), 4u);
        ASSERT_EQ(lv.tollPlazas.size(), 1u);
        EXPECT_EQ(lv.tollPlazas[0].toll, 50);
        EXPECT_FALSE(lv.roadPatches.empty());
        EXPECT_FALSE(lv.trafficActivators.empty());
        EXPECT_FALSE(lv.speedCameras.empty());
        int cars = 0;
        // Cars are added up over all groups of the level, so one large group or many small ones
        // can reach the 40.
        for (const TrafficGroup& g : lv.trafficGroups) cars += g.cars;
        EXPECT_GE(cars, 40) << "a living street grid";
        EXPECT_FALSE(lv.weatherZones.empty());
        EXPECT_FALSE(lv.sky.randomWeather.empty());
        EXPECT_FALSE(lv.rescueColliders.empty());
        EXPECT_NE(lv.homeCity, lv.nextCity);
        // FindCityPart returns a pointer that is followed at once. That holds for loaded levels
        // because the loader refuses a home city that names no part, as the UnknownCityPart row
        // shows.
        EXPECT_FALSE(lv.FindCityPart(lv.homeCity)->buildings.empty());
    }
}

// ---- geometry the checks rest on ---------------------------------------------------------

TEST(ContentGeometry, BoxToRoadDistanceHandlesTurnedBoxesAndCrossings) {
    const std::vector<GroundPoint> road = {{-10, 0}, {10, 0}};
    // A box is given as x, z, heading and its two side lengths. This one is centred 10 m from the
    // road and reaches 2 m towards it, which leaves 8.
    EXPECT_NEAR(DistanceBoxToPolyline({0, 10, 0, 4, 4}, road), 8.0f, 1e-4f);
    // Turned by 45 degrees, the same square points a corner at the road. Half its diagonal is 2 *
    // sqrt(2), about 2.83 m, so about 7.17 m remain.
    EXPECT_NEAR(DistanceBoxToPolyline({0, 10, 45, 4, 4}, road), 10.0f - 2.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(DistanceBoxToPolyline({0, 0.5f, 0, 30, 2}, road), 0.0f);  // road runs through, no vertex inside
    EXPECT_EQ(DistanceBoxToPolyline({10, 0, 0, 1, 1}, road), 0.0f);     // road ends inside
    // The part stands at (100, 50) and is turned by 90 degrees, which swings a building 10 m along
    // its own z axis onto the level's x axis. It ends up at (110, 50) and takes over the part's
    // heading.
    const GroundBox placed = PlaceBox({100, 50, 90}, {0, 10, 0, 2, 4});
    EXPECT_NEAR(placed.x, 110.0f, 1e-4f);
    EXPECT_NEAR(placed.z, 50.0f, 1e-4f);
    EXPECT_NEAR(placed.heading, 90.0f, 1e-4f);
}

// ---- corrupt content --------------------------------------------------------------------

struct CorruptCase {
    // Serves as the test's name and as part of its folder's name, so it must be unique in the
    // table and use only letters, digits and underscores, as GoogleTest demands of parameter
    // names.
    const char* name;
    const char* file;  // relative to the content folder
    std::function<void(nlohmann::json&)> edit;  // null: see raw / remove
    const char* raw = nullptr;                 // replaces the file's text
    bool remove = false;
    // Every part has to occur in the message. Splitting the text leaves out pieces such as a
    // road's index, which would change whenever the shipped content does.
    std::vector<std::string> expect;  // substrings of the message
    // Stands last with a default, so that rows which don't need it can leave it out.
    bool directory = false;           // the file is replaced by a directory of its name
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of CorruptCase.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class ContentCorrupt : public ::testing::TestWithParam<CorruptCase> {
protected:
    void SetUp() override {
        // The process id and the case name keep tests that run side by side in separate folders.
        // Whatever an earlier run left under the same name is cleared before copying, since
        // copy_file fails on a file that already exists.
        dir_ = fs::temp_directory_path() / ("bus_content_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "levels");
        for (const char* file : {"buses.json", "texts.json", "brake_crash.json"})
            fs::copy_file(fs::path(DefaultContentDir()) / file, dir_ / file);
        for (const auto& e : fs::directory_iterator(fs::path(DefaultContentDir()) / "levels"))
            fs::copy_file(e.path(), dir_ / "levels" / e.path().filename());
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_P(ContentCorrupt, MessageNamesFileFieldAndProblem) {
    const CorruptCase& c = GetParam();
    const fs::path file = dir_ / c.file;
    // The first setting that applies wins: remove or directory, then raw text, then edit. A row
    // that uses none of the others must therefore supply an edit, because it is called without a
    // check.
    if (c.remove || c.directory) {
        // The file has to go first even for the directory case, as a directory cannot be created
        // under a name that a file still holds.
        fs::remove(file);
        if (c.directory) fs::create_directory(file);
    } else if (c.raw) {
        std::ofstream(file) << c.raw;
    } else {
        nlohmann::json j = nlohmann::json::parse(std::ifstream(file));
        c.edit(j);
        // Each stream is a temporary that closes at the end of its statement. So the file is no
        // longer open for reading when it is rewritten, and the new text is complete on disk
        // before LoadContent reads it.
        std::ofstream(file) << j.dump(1);
    }
    try {
        LoadContent(dir_.string());
        // Reached only when nothing was thrown. An exception of another type is not caught below,
        // and GoogleTest reports it as a failure of its own.
        FAIL() << "loaded without complaint";
    } catch (const ContentError& e) {
        const std::string msg = e.what();
        for (const std::string& part : c.expect) EXPECT_NE(msg.find(part), std::string::npos) << msg << "\nwanted: " << part;
    }
}

// Moves a city part's first building onto the first point of road 0.
void BuildingOntoRoad(nlohmann::json& j) {
    nlohmann::json& part = j["cityParts"][0];
    // A building's position is relative to its part, and plain subtraction converts back only
    // while the part is not turned. With the part at x = 100 and the road point at x = 130, the
    // building gets x = 30.
    ASSERT_EQ(part["heading"].get<float>(), 0.0f);
    part["buildings"][0]["x"] = j["roads"][0]["points"][0][0].get<float>() - part["x"].get<float>();
    part["buildings"][0]["z"] = j["roads"][0]["points"][0][1].get<float>() - part["z"].get<float>();
}

// Lays a short cross street through the pick-up stop, as if the stop stood on a junction.
void CrossStreetThroughPickUp(nlohmann::json& j) {
    const nlohmann::json& stop = j["pickUpStop"];
    const float x = stop["x"].get<float>(), z = stop["z"].get<float>();
    // The street runs square to the stop's heading and reaches 3 m to either side, so its middle
    // lies exactly on the stop.
    const GroundPoint right = HeadingRight(stop["heading"].get<float>());
    j["roads"].push_back({{"name", "Test Cross Street"}, {"width", 4.0}, {"lanes", 1},
                          {"points", {{x - 3 * right.x, z - 3 * right.z}, {x + 3 * right.x, z + 3 * right.z}}}});
}

// Expected messages are built as file, field and problem, with "(document)" as the field when the
// fault concerns a whole file or folder. Field paths count from 0, so buses[5] is the sixth bus.
// Rows with 1e400 write raw text because that number exceeds a double and could not be put in
// through an edit. Some edits borrow valid values from elsewhere in the level, such as a camera
// moved into a zone, so that only the rule about position is broken.
const CorruptCase kCorruptCases[] = {
    {"BadJson", "levels/03_denver.json", nullptr, "{\"index\": 3, \"name\": ", false,
     {"levels/03_denver.json: (document): invalid JSON"}},
    {"MissingField", "levels/03_denver.json", [](nlohmann::json& j) { j["pickUpStop"].erase("size"); }, nullptr, false,
     {"levels/03_denver.json: pickUpStop.size: missing field"}},
    {"WrongType", "levels/03_denver.json", [](nlohmann::json& j) { j["pickUpStop"]["size"][1] = "long"; }, nullptr, false,
     {"levels/03_denver.json: pickUpStop.size[1]: expected a number, got string \"long\""}},
    {"CameraOutsideLiesInAZone", "levels/03_denver.json",
     [](nlohmann::json& j) { j["speedCameras"][0] = j["speedLimitZones"][0]["camera"]; }, nullptr, false,
     {"levels/03_denver.json: speedCameras[0]: lies inside a speed limit zone"}},
    {"NoCameraOutsideTheZones", "levels/03_denver.json", [](nlohmann::json& j) { j["speedCameras"] = nlohmann::json::array(); },
     nullptr, false, {"levels/03_denver.json: speedCameras: a level needs a speed camera outside every zone"}},
    {"ZoneCameraOutsideItsZone", "levels/03_denver.json",
     [](nlohmann::json& j) { j["speedLimitZones"][0]["camera"] = j["speedCameras"][0]; }, nullptr, false,
     {"levels/03_denver.json: speedLimitZones[0].camera: the zone's camera must lie between its signs"}},
    {"NoSignals", "levels/03_denver.json", [](nlohmann::json& j) { j["trafficSignals"] = nlohmann::json::array(); },
     nullptr, false, {"levels/03_denver.json: trafficSignals: a level needs at least one traffic signal"}},
    {"RoadIndexOutOfRange", "levels/03_denver.json", [](nlohmann::json& j) { j["trafficGroups"][0]["roads"][0] = 9999; },
     nullptr, false, {"levels/03_denver.json: trafficGroups[0].roads[0]: index 9999 is out of range: roads has"}},
    {"BuildingOverRoad", "levels/03_denver.json", BuildingOntoRoad, nullptr, false,
     {"levels/03_denver.json: cityParts[0].buildings[0]: building overlaps road roads["}},
    {"RouteOffRoad", "levels/03_denver.json",
     [](nlohmann::json& j) { j["routePoints"][5]["x"] = 50000; }, nullptr, false,
     {"levels/03_denver.json: routePoints[5]: route point is off every road: nearest is roads["}},
    {"EmptyRoute", "levels/03_denver.json", [](nlohmann::json& j) { j["routePoints"] = nlohmann::json::array(); }, nullptr,
     false, {"levels/03_denver.json: routePoints: empty route"}},
    {"SavePointAfterDrop", "levels/07_san_antonio.json",
     [](nlohmann::json& j) { j["routePoints"].back()["save"] = true; }, nullptr, false,
     {"levels/07_san_antonio.json: routePoints[", "].save: a save point must come before the drop stop"}},
    {"StopOnAJunction", "levels/03_denver.json", CrossStreetThroughPickUp, nullptr, false,
     {"levels/03_denver.json: pickUpStop: stands on a crossing or junction with roads[", "\"Test Cross Street\""}},
    {"WashAfterPickUp", "levels/06_new_york.json", [](nlohmann::json& j) { j["washStation"] = j["dropStop"]; }, nullptr,
     false, {"levels/06_new_york.json: washStation: comes after the pick-up stop along the route"}},
    {"UnknownCityPart", "levels/01_las_vegas.json", [](nlohmann::json& j) { j["homeCity"] = "atlantis"; }, nullptr, false,
     {"levels/01_las_vegas.json: homeCity: no city part is named \"atlantis\""}},
    {"WeatherIndexOutOfRange", "levels/09_miami.json", [](nlohmann::json& j) { j["weatherZones"][0]["weatherIndex"] = 9; },
     nullptr, false, {"levels/09_miami.json: weatherZones[0].weatherIndex: value 9 is out of range 0..4"}},
    {"SkyStartHourOutOfRange", "levels/05_chicago.json", [](nlohmann::json& j) { j["sky"]["startHour"] = 25; },
     nullptr, false, {"levels/05_chicago.json: sky.startHour: value 25"}},
    {"SkyNoStartingWeather", "levels/05_chicago.json", [](nlohmann::json& j) { j["sky"]["randomWeather"] = nlohmann::json::array(); },
     nullptr, false, {"levels/05_chicago.json: sky.randomWeather: a level needs at least one weather to start in"}},
    {"SkyStartingWeatherOutOfRange", "levels/05_chicago.json", [](nlohmann::json& j) { j["sky"]["randomWeather"][0] = 7; },
     nullptr, false, {"levels/05_chicago.json: sky.randomWeather[0]: value 7 is out of range 0..4"}},
    {"LevelIndexMismatch", "levels/05_chicago.json", [](nlohmann::json& j) { j["index"] = 7; }, nullptr, false,
     {"levels/05_chicago.json: index: expected 5"}},
    {"BrokenUnlockChain", "levels/04_kansas.json",
     [](nlohmann::json& j) { j["finalParking"]["unlockedCityName"] = "Miami"; }, nullptr, false,
     {"levels/04_kansas.json: finalParking.unlockedCityName: unlocks \"Miami\"", "unlocked by \"Chicago\""}},
    {"LevelMissing", "levels/10_phoenix.json", nullptr, nullptr, true,
     {"levels: (document): expected 11 level files", "found 10"}},
    {"BusMissing", "buses.json", [](nlohmann::json& j) { j["buses"].erase(5); }, nullptr, false,
     {"buses.json: buses: expected 6 bus models, found 5"}},
    {"EmptyTank", "buses.json", [](nlohmann::json& j) { j["buses"][2]["drivable"]["fuelCapacity"] = 0; }, nullptr, false,
     {"buses.json: buses[2].drivable.fuelCapacity: expected a positive number, got 0"}},
    {"GearCountMismatch", "buses.json", [](nlohmann::json& j) { j["buses"][1]["physics"]["gearRatios"].erase(0); },
     nullptr, false, {"buses.json: buses[1].physics.gearRatios: has 5 ratios but selection.totalGear is 6"}},
    {"FirstPaintNotFree", "buses.json", [](nlohmann::json& j) { j["buses"][3]["paints"][0]["price"] = 100; }, nullptr,
     false, {"buses.json: buses[3].paints[0].price: the first of the paints is always owned"}},
    {"NumberTooLargeToRead", "brake_crash.json", nullptr, R"({"messages": {"English": ["a", 1e400]}})", false,
     {"brake_crash.json: messages.English[1]: a number too large to read"}},
    {"NumberTooLargeInALevel", "levels/02_los_angeles.json", nullptr, R"({"index": 2, "start": {"x": -1e400}})", false,
     {"levels/02_los_angeles.json: start.x: a number too large to read"}},
    {"UnsignedBeyondInt", "buses.json", [](nlohmann::json& j) { j["buses"][2]["price"] = 18446744073709551615ULL; },
     nullptr, false, {"buses.json: buses[2].price: whole number 18446744073709551615 is too large"}},
    {"BusesIsADirectory", "buses.json", nullptr, nullptr, false, {"buses.json: (document):", "is not a file"}, true},
    {"LabelsNotAnObject", "texts.json", nullptr, R"({"labels": 3})", false, {"texts.json: labels: expected an object"}},
    {"LabelsMissing", "texts.json", nullptr, nullptr, true, {"texts.json: (document): cannot open"}},
    {"BrakeAndCrashListMissing", "brake_crash.json", [](nlohmann::json& j) { j["messages"].erase("Hindi"); }, nullptr,
     false, {"brake_crash.json: messages.Hindi: missing"}},
    {"FlagWrongType", "buses.json", [](nlohmann::json& j) { j["buses"][0]["selection"]["isAbs"] = "yes"; }, nullptr, false,
     {"buses.json: buses[0].selection.isAbs: expected true or false, got string \"yes\""}},
    {"TyreRimNotAColour", "buses.json", [](nlohmann::json& j) { j["buses"][2]["tyres"][1]["rim"] = "chrome"; }, nullptr,
     false, {"buses.json: buses[2].tyres[1].rim: expected a colour \"#rrggbb\", got \"chrome\""}},
    {"ThreeDecks", "buses.json", [](nlohmann::json& j) { j["buses"][5]["look"]["decks"] = 3; }, nullptr, false,
     {"buses.json: buses[5].look.decks:", "3"}},
};

// A session on a content folder of its own reads every file from it, labels and messages included,
// so an install moved away from where it was built plays from where it is.
TEST(ContentFolder, EverythingComesFromTheFolderGiven) {
    const fs::path dir = fs::temp_directory_path() / ("bus_moved_content_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(DefaultContentDir(), dir, fs::copy_options::recursive);
    nlohmann::json texts = nlohmann::json::parse(std::ifstream(dir / "texts.json"));
    // One label and one message get wording of their own, so finding them later proves that the
    // copy was read and not the shipped folder.
    texts["labels"]["hud.fuel"]["English"] = "Diesel";
    std::ofstream(dir / "texts.json") << texts.dump(1);
    nlohmann::json messages = nlohmann::json::parse(std::ifstream(dir / "brake_crash.json"));
    messages["messages"]["English"][0] = "Moved along";
    std::ofstream(dir / "brake_crash.json") << messages.dump(1);
    {
        // The inner scope ends the session before the shared labels are reset and the folder is
        // deleted.
        SessionOptions options;
        options.memoryStore = true;
        options.contentDir = dir.string();
        GameSession session(options);
        EXPECT_EQ(session.content().dir, dir.string());
        // The labels live in one table shared by the whole process, which the session has filled
        // from its content folder. That is why they are looked up here and not in the session.
        const LabelTexts::Wording* fuel = LabelTexts::Shared().Find("hud.fuel");
        ASSERT_NE(fuel, nullptr);
        EXPECT_EQ((*fuel)[IndexOf(LanguageId::English)], "Diesel");
        EXPECT_EQ(session.content().brakeAndCrash.lists[IndexOf(LanguageId::English)][0], "Moved along");
    }
    LabelTexts::ResetShared();  // later tests read the shipped wording again
    fs::remove_all(dir);
}

// The third argument names each test after its row, giving for example
// Table/ContentCorrupt.MessageNamesFileFieldAndProblem/BadJson in place of a bare number.
INSTANTIATE_TEST_SUITE_P(Table, ContentCorrupt, ::testing::ValuesIn(kCorruptCases),
                         [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// Levels are read side by side; the fault reported is still the first in file order.
TEST(ContentCorruptTwice, TheFirstFaultyFileInLevelOrderIsReported) {
    const fs::path dir = fs::temp_directory_path() / ("bus_content_twice_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "levels");
    // Only the buses and the levels are copied. The missing texts and messages must not hide the
    // level's fault, so the levels have to be reported ahead of them.
    fs::copy_file(fs::path(DefaultContentDir()) / "buses.json", dir / "buses.json");
    for (const auto& e : fs::directory_iterator(fs::path(DefaultContentDir()) / "levels"))
        fs::copy_file(e.path(), dir / "levels" / e.path().filename());
    // This file fails as soon as it is parsed, while Chicago's parses well and fails later, at a
    // field. Reporting whichever fault turns up first could therefore name the wrong level.
    std::ofstream(dir / "levels/08_new_orleans.json") << "{ not json";
    nlohmann::json chicago = nlohmann::json::parse(std::ifstream(dir / "levels/05_chicago.json"));
    chicago["dropStop"].erase("size");
    std::ofstream(dir / "levels/05_chicago.json") << chicago.dump(1);
    // The timing of parallel reads can differ from run to run, so the same folder is loaded three
    // times.
    for (int pass = 0; pass < 3; ++pass) {
        try {
            LoadContent(dir.string());
            // Records the failure without leaving the test, so the remaining passes run and the
            // folder is still removed.
            ADD_FAILURE() << "loaded without complaint";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("levels/05_chicago.json: dropStop.size: missing field"), std::string::npos)
                << e.what();
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace bus
