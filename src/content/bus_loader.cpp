// Reads buses.json. Beyond types and ranges it checks what the game relies on without
// saying so: a positive tank (the fuel gauge divides by it), a free starting bus, style 0
// free, a gearbox that reaches the bus's top speed and does not hunt between gears, and an
// eco bus whose engine turns past the 6000 rpm where power mode shifts up.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "content/content_loader.h"
#include "content/json_field.h"

namespace bus {
namespace {

// Drive modes move the shift points to 4000/2500, 5000/3500 and 6000/4000 rpm.
constexpr float kDriveModeMinShiftSpan = 5000.0f / 3500.0f;
// The comparison with this is strict: an eco bus with maxRpm of exactly 6000 is refused.
constexpr float kPowerModeShiftUpRpm = 6000.0f;
// The message in ParseStyles spells out this limit as 10, so the two must change together.
constexpr std::size_t kMaxStyles = 10;

// Formats a number for messages without padding zeros: 1.5 stays "1.5", where std::to_string would
// give "1.500000".
std::string Num(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Reads the fields paints and tyres share; ParseTyre builds on it. The length test comes first, so
// the look at the first character is reached only with seven present.
CustomStyle ParseStyle(const JsonField& f) {
    CustomStyle s;
    s.name = f["name"].NonEmptyString();
    s.colour = f["colour"].String();
    const bool hex = s.colour.size() == 7 && s.colour[0] == '#' &&
                     std::all_of(s.colour.begin() + 1, s.colour.end(), [](unsigned char c) { return std::isxdigit(c); });
    if (!hex) f["colour"].Fail("expected a colour \"#rrggbb\", got \"" + s.colour + "\"");
    s.price = f["price"].IntIn(0, 100000000);
    return s;
}

// The same rule as in ParseStyle, used for the rim: #1a2B3c passes, while #fff or a colour without
// the # fails.
bool IsHexColour(const std::string& c) {
    return c.size() == 7 && c[0] == '#' &&
           std::all_of(c.begin() + 1, c.end(), [](unsigned char ch) { return std::isxdigit(ch); });
}

// Rim, rim size and tread are optional; a missing one keeps the default CustomStyle gives it.
CustomStyle ParseTyre(const JsonField& f) {
    CustomStyle s = ParseStyle(f);
    if (f.Has("rim")) {
        s.rim = f["rim"].String();
        if (!IsHexColour(s.rim)) f["rim"].Fail("expected a colour \"#rrggbb\", got \"" + s.rim + "\"");
    }
    if (f.Has("rimSize")) s.rimSize = f["rimSize"].NumberIn(0.2f, 0.9f);
    if (f.Has("tread")) s.tread = f["tread"].Bool();
    return s;
}

BusLook ParseLook(const JsonField& f) {
    BusLook l;
    l.height = f["height"].NumberIn(2, 5);
    l.decks = f["decks"].IntIn(1, 2);
    l.doors = f["doors"].IntIn(1, 4);
    return l;
}

// Parses a list of 1 to 10 entries with the given parser, keeping file order, since the first
// entry has its own price rule. The code relies on Fail not returning: with an empty list out[0]
// would not exist.
std::vector<CustomStyle> ParseStyles(const JsonField& f, const char* what, CustomStyle (*parse)(const JsonField&)) {
    const std::size_t n = f.Size();
    if (n == 0 || n > kMaxStyles) f.Fail(std::string("expected 1 to 10 ") + what + ", found " + std::to_string(n));
    std::vector<CustomStyle> out = f.Each(parse);
    if (out[0].price != 0) f[0]["price"].Fail(std::string("the first of the ") + what + " is always owned, so it must be free");
    return out;
}

// Must be read before the drivable and physics parts, which are checked against it: totalGear
// fixes the number of gear ratios, busSpeedMax the speed top gear must reach, and isEco tightens
// the shift rules.
BusSelectionFigures ParseSelection(const JsonField& f) {
    BusSelectionFigures s;
    s.busSpeedMax = f["busSpeedMax"].IntIn(10, 250);
    s.busPowerMax = f["busPowerMax"].IntIn(1, 100000);
    s.busPessengerCapcity = f["busPessengerCapcity"].IntIn(1, 500);
    s.totalGear = f["totalGear"].IntIn(1, 16);
    s.isGearSystemAuto = f["isGearSystemAuto"].Bool();
    s.isEco = f["isEco"].Bool();
    s.isCrouse = f["isCrouse"].Bool();
    s.isAutoLights = f["isAutoLights"].Bool();
    s.isAbs = f["isAbs"].Bool();
    s.isEsp = f["isEsp"].Bool();
    return s;
}

DrivableBusData ParseDrivable(const JsonField& f, const BusSelectionFigures& sel) {
    DrivableBusData d;
    d.topSpeedKmh = f["topSpeedKmh"].NumberIn(10, 250);
    d.fuelCapacity = f["fuelCapacity"].PositiveNumber();
    d.fuelConsumptionRate = f["fuelConsumptionRate"].NumberIn(0, 100);
    d.seats = f["seats"].IntIn(0, 500);
    d.is6Tire = f["is6Tire"].Bool();
    d.isAutoLights = f["isAutoLights"].Bool();
    d.isCriuse = f["isCriuse"].Bool();
    // The garage shows the record's flags; the bus acts on its own. They must tell the same story.
    if (d.isAutoLights != sel.isAutoLights) f["isAutoLights"].Fail("disagrees with selection.isAutoLights");
    if (d.isCriuse != sel.isCrouse) f["isCriuse"].Fail("disagrees with selection.isCrouse");
    return d;
}

// Reads the dimensions, engine and gearbox, checking each group as soon as its values are known.
// Later checks use earlier results, so the order matters: the gear steps need the shift points,
// the speed check needs the complete ratio list, and the joint needs the axle positions.
BusPhysics ParsePhysics(const JsonField& f, const BusSelectionFigures& sel) {
    BusPhysics p;
    p.length = f["length"].NumberIn(4, 30);
    p.width = f["width"].NumberIn(1.5f, 3.5f);
    p.mass = f["mass"].NumberIn(1000, 60000);
    p.wheelbase = f["wheelbase"].PositiveNumber();
    p.frontOverhang = f["frontOverhang"].PositiveNumber();
    // Leaves some length behind the drive axle: 2.7 + 6 on a 12 m bus leaves 3.3 m, while a sum
    // equal to the length is refused.
    if (p.frontOverhang + p.wheelbase >= p.length) f["wheelbase"].Fail("front overhang plus wheelbase must be shorter than the bus");
    p.maxSteerAngle = f["maxSteerAngle"].NumberIn(10, 70);
    p.wheelRadius = f["wheelRadius"].NumberIn(0.2f, 1.0f);
    p.idleRpm = f["idleRpm"].PositiveNumber();
    p.maxRpm = f["maxRpm"].PositiveNumber();
    p.shiftUpRpm = f["shiftUpRpm"].PositiveNumber();
    p.shiftDownRpm = f["shiftDownRpm"].PositiveNumber();
    // Together these three tests enforce idle < shift down < shift up < max, each strictly. A
    // positive shiftDownRpm also keeps the division for `span` below valid.
    if (!(p.idleRpm < p.shiftDownRpm)) f["shiftDownRpm"].Fail("must be above idleRpm");
    if (!(p.shiftDownRpm < p.shiftUpRpm)) f["shiftUpRpm"].Fail("must be above shiftDownRpm");
    if (!(p.shiftUpRpm < p.maxRpm)) f["maxRpm"].Fail("must be above shiftUpRpm");
    if (sel.isEco && !(p.maxRpm > kPowerModeShiftUpRpm))
        f["maxRpm"].Fail("an eco bus needs maxRpm above 6000, where power mode shifts up");

    const JsonField ratios = f["gearRatios"];
    if (ratios.Size() != static_cast<std::size_t>(sel.totalGear))
        ratios.Fail("has " + std::to_string(ratios.Size()) + " ratios but selection.totalGear is " + std::to_string(sel.totalGear));
    // An upshift at shiftUpRpm must land above shiftDownRpm, or the gearbox shifts straight back.
    const float span = std::min(p.shiftUpRpm / p.shiftDownRpm, sel.isEco ? kDriveModeMinShiftSpan : 1e9f);
    // Revs drop by the ratio step at an upshift. With shift points 2000 and 1200 the span is
    // 1.667: going from ratio 3 to 2 is a step of 1.5 and lands at 1333 rpm, above 1200, but 3 to
    // 1.5 lands at 1000 and is refused. An eco bus is held to 5000/3500, about 1.43, if that is
    // smaller, so the 1.5 step fails there.
    for (std::size_t i = 0; i < ratios.Size(); ++i) {
        const float r = ratios[i].PositiveNumber();
        if (i > 0) {
            const float prev = p.gearRatios.back();
            if (!(r < prev)) ratios[i].Fail("gear ratios must fall from first gear up");
            // The small allowance lets a step equal to the span pass despite float rounding.
            if (prev / r > span + 1e-3f)
                ratios[i].Fail("the step from the gear before (" + Num(prev / r) + ") is wider than the shift points allow (" +
                               Num(span) + "): the gearbox would hunt");
        }
        p.gearRatios.push_back(r);
    }
    p.reverseRatio = f["reverseRatio"].PositiveNumber();
    p.finalDrive = f["finalDrive"].PositiveNumber();
    const float topGearKmhAtMaxRpm =
        p.maxRpm / (p.gearRatios.back() * p.finalDrive) / 60.0f * 2.0f * 3.14159265f * p.wheelRadius * 3.6f;
    // The speed is wheel turns a second times circumference, times 3.6. With maxRpm 2400, top
    // ratio 1, final drive 5 and radius 0.5 m, the wheel turns 8 times a second, about 90.5 km/h:
    // enough for a busSpeedMax of 90, not for 100.
    if (topGearKmhAtMaxRpm < static_cast<float>(sel.busSpeedMax))
        f["finalDrive"].Fail("top gear reaches maxRpm at " + Num(topGearKmhAtMaxRpm) + " km/h, below busSpeedMax " +
                             std::to_string(sel.busSpeedMax));
    // Optional, for a bus with a joint. Both distances add up from the front: with the drive axle
    // at 8.2 m, a joint at 10 and an axle 6 behind it lands at 16, which fits an 18 m bus but not
    // a 16 m one.
    if (f.Has("articulation")) {
        const JsonField a = f["articulation"];
        Articulation art;
        art.jointFromFront = a["jointFromFront"].PositiveNumber();
        art.rearAxleFromJoint = a["rearAxleFromJoint"].PositiveNumber();
        if (art.jointFromFront <= p.frontOverhang + p.wheelbase)
            a["jointFromFront"].Fail("the joint must lie behind the drive axle");
        if (art.jointFromFront + art.rearAxleFromJoint >= p.length)
            a["rearAxleFromJoint"].Fail("the rear axle must lie inside the bus");
        p.articulation = art;
    }
    return p;
}

// Reads one bus, parsing the selection ahead of the two parts checked against it. The stored index
// must equal the place in the list, so a bus moved in the file needs its index changed too.
BusModel ParseBus(const JsonField& f, std::size_t position) {
    BusModel b;
    b.index = f["index"].Int();
    if (b.index != static_cast<int>(position))
        f["index"].Fail("expected " + std::to_string(position) + " (its place in the list), found " + std::to_string(b.index));
    b.name = f["name"].NonEmptyString();
    b.price = f["price"].IntIn(0, 100000000);
    // Bus 0 is driven from the first run without being owned; re-selecting it means buying it.
    if (position == 0 && b.price != 0) f["price"].Fail("the starting bus must be free");
    b.selection = ParseSelection(f["selection"]);
    b.drivable = ParseDrivable(f["drivable"], b.selection);
    b.physics = ParsePhysics(f["physics"], b.selection);
    // Without a look the bus keeps BusModel's default for it.
    if (f.Has("look")) b.look = ParseLook(f["look"]);
    b.paints = ParseStyles(f["paints"], "paints", ParseStyle);
    b.tyres = ParseStyles(f["tyres"], "tyres", ParseTyre);
    return b;
}

}  // namespace

// Returns exactly kBusModelCount buses in file order, with each bus's index equal to its place in
// the vector. Adding or removing a bus in the file therefore means changing that constant as well.
std::vector<BusModel> LoadBusModels(const std::string& path, const std::string& label) {
    const nlohmann::json doc = ReadJsonFile(path, label);
    const JsonField root(doc, label);
    const JsonField buses = root["buses"];
    if (buses.Size() != static_cast<std::size_t>(kBusModelCount))
        buses.Fail("expected " + std::to_string(kBusModelCount) + " bus models, found " + std::to_string(buses.Size()));
    std::vector<BusModel> out;
    for (std::size_t i = 0; i < buses.Size(); ++i) out.push_back(ParseBus(buses[i], i));
    return out;
}

}  // namespace bus
