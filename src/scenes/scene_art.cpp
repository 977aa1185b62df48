/*
 * Keeps two fixed tables, picture names with colours and sound names with lengths, and turns a
 * name from them into an entry of the shared sprite or clip bank. Art and Sound scan their table
 * from the front, pass the matching entry to the bank's Define and return what it gives; a name
 * that isn't found throws std::runtime_error. HexColor and ColourSprite work without the tables,
 * for colours that come from content. The tables don't change once built, so the only state
 * touched here is in the two banks.
 */
#include "scenes/scene_art.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/audio/audio_clip_bank.h"
#include "platform/ui/sprite_bank.h"

namespace bus {

namespace {
// Scales channels of 0 to 255 to the floats of Color, with alpha fixed at 1: Rgb(255, 196, 40)
// gives about (1, 0.769, 0.157, 1). Nothing is clamped, so callers must keep each channel in
// range.
constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}
}  // namespace

// Names are chosen so the renderer's icon painter recognises the control ("lowBeamOn" reads as
// the low-beam lamp, on); on and off pictures of one control always differ in colour.
const std::vector<ArtEntry>& ArtTable() {
    // A function-local static is built on the first call, whatever the start-up order of other
    // globals, and the returned reference stays valid until the program exits. Names must be
    // unique, as Art stops at the first match and a second entry of the same name would never be
    // reached.
    static const std::vector<ArtEntry> table = {
        // Engine condition and the engine warning.
        {"engineLow", Rgb(214, 72, 52)},
        {"engineFull", Rgb(58, 184, 96)},
        {"engineWarningOn", Rgb(236, 150, 30)},
        {"engineWarningOff", Rgb(92, 98, 110)},
        // Door, handbrake, cruise, wiper.
        {"doorOpen", Rgb(66, 196, 120)},
        {"doorClosed", Rgb(60, 120, 210)},
        {"handBrakePressed", Rgb(226, 60, 60)},
        {"handBrakeUnPress", Rgb(120, 126, 138)},
        {"cruiseOn", Rgb(40, 200, 170)},
        {"cruiseOff", Rgb(104, 112, 126)},
        {"wiperOn", Rgb(70, 170, 240)},
        {"wiperOff", Rgb(98, 106, 118)},
        // Settings choices.
        {"choiceSelected", Rgb(255, 196, 40)},
        {"choiceUnselected", Rgb(64, 70, 82)},
        // Drive modes.
        {"driveModeNormal", Rgb(90, 150, 235)},
        {"driveModeEco", Rgb(80, 200, 90)},
        {"driveModePower", Rgb(235, 90, 50)},
        // Headlights.
        {"highBeamOn", Rgb(120, 160, 255)},
        {"highBeamOff", Rgb(76, 84, 100)},
        {"lowBeamOn", Rgb(150, 230, 120)},
        {"lowBeamOff", Rgb(84, 92, 88)},
        // Climate.
        {"heaterOn", Rgb(245, 120, 40)},
        {"heaterOff", Rgb(110, 96, 90)},
        {"airConOn", Rgb(60, 200, 240)},
        {"airConOff", Rgb(90, 104, 112)},
        // Screen furniture.
        {"coinIcon", Rgb(250, 200, 40)},
        {"lockIcon", Rgb(200, 60, 70)},
        {"stopRing", Rgb(255, 184, 28)},
        {"stationRing", Rgb(90, 210, 255)},
        {"fuelGauge", Rgb(235, 96, 60)},
        {"fuelLowWarning", Rgb(255, 50, 50)},
        {"brakeMeter", Rgb(240, 70, 110)},
        {"cleanBus", Rgb(100, 220, 140)},
        {"dirtyBus", Rgb(150, 110, 70)},
        {"minimapFrame", Rgb(24, 28, 36)},
        {"mapsLogo", Rgb(46, 140, 90)},
        {"pauseButton", Rgb(70, 78, 96)},
        {"settingsButton", Rgb(72, 82, 104)},
        {"hornButton", Rgb(200, 160, 60)},
        {"gearDrive", Rgb(60, 180, 110)},
        {"gearReverse", Rgb(200, 90, 60)},
        {"gearUp", Rgb(90, 130, 200)},
        // The bus's own dashboard lamps.
        {"lowPowerLamp", Rgb(255, 120, 40)},
        {"doorLamp", Rgb(80, 230, 150)},
        {"wiperLamp", Rgb(90, 190, 255)},
        {"engineServiceLamp", Rgb(255, 170, 0)},
        {"hazardLamp", Rgb(255, 60, 40)},
        {"highBeamLamp", Rgb(60, 110, 255)},
        {"lowBeamLamp", Rgb(110, 255, 120)},
        {"handBrakeLamp", Rgb(255, 40, 90)},
        {"cruiseLamp", Rgb(0, 220, 200)},
        {"heaterLamp", Rgb(255, 140, 90)},
        {"airConLamp", Rgb(120, 220, 255)},
        {"indicatorLeftLamp", Rgb(40, 255, 60)},
        {"indicatorRightLamp", Rgb(60, 240, 40)},
        {"normalModeLamp", Rgb(130, 170, 255)},
        {"ecoModeLamp", Rgb(90, 240, 110)},
        {"powerModeLamp", Rgb(255, 100, 70)},
        {"fuelLowLamp", Rgb(255, 210, 40)},
        {"mapLamp", Rgb(170, 120, 255)},
        // The flat dashboard's lamps.
        {"parkOn", Rgb(240, 50, 50)},
        {"parkOff", Rgb(80, 60, 60)},
        {"indicatorLeftOn", Rgb(50, 250, 80)},
        {"indicatorLeftOff", Rgb(50, 80, 56)},
        {"indicatorRightOn", Rgb(70, 250, 60)},
        {"indicatorRightOff", Rgb(56, 80, 50)},
        {"hazardOn", Rgb(255, 80, 30)},
        {"hazardOff", Rgb(90, 64, 56)},
    };
    return table;
}

const std::vector<SoundEntry>& SoundTable() {
    // Lengths are in seconds, so 0.15 is 150 milliseconds. "doorOpen" is a picture name too, which
    // is no clash because Sound and Art each read their own table and bank.
    static const std::vector<SoundEntry> table = {
        {"messageChime", 0.6},   {"doorOpen", 1.4},  {"horn", 1.2},          {"engineStop", 1.6},
        {"indicatorTick", 0.5},  {"buttonClick", 0.15},
        {"happinessDrop", 0.25},
    };
    return table;
}

const Sprite* Art(std::string_view name) {
    // The names are compared as text. Define runs on every call, not just the first, always with
    // the table's own name and colour.
    for (const ArtEntry& e : ArtTable())
        if (name == e.name) return SpriteBank::Shared().Define(e.name, e.color);
    // The view is copied into a std::string first so that it can be joined to the literals, and
    // the message then shows the name that was asked for.
    throw std::runtime_error("No picture named '" + std::string(name) + "' in the scene art");
}

const AudioClip* Sound(std::string_view name) {
    for (const SoundEntry& e : SoundTable())
        if (name == e.name) return AudioClipBank::Shared().Define(e.name, e.seconds);
    throw std::runtime_error("No sound named '" + std::string(name) + "' in the scene art");
}

Color HexColor(const std::string& hex) {
    // The size is tested first, so an empty string returns here before hex[0] is looked at. Past
    // this line there are exactly six characters after the '#'.
    if (hex.size() != 7 || hex[0] != '#') return {};
    // Parsing starts after the '#', in base 16: "#ffc428" becomes 0xFFC428.
    const long v = std::strtol(hex.c_str() + 1, nullptr, 16);
    // Each shift brings one byte to the bottom and the mask drops the rest: 0xFFC428 gives 255,
    // 196 and 40.
    return Rgb(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
}

// Goes straight to the bank that Art uses, with no table lookup, so a misspelt name doesn't throw
// here as it would in Art.
const Sprite* ColourSprite(const std::string& name, Color color) { return SpriteBank::Shared().Define(name, color); }

}  // namespace bus
