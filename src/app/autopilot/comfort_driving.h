// What the built-in driver does for its passengers: brakes no harder than a hard-brake report
// allows at speed, switches the A/C or the heater on when the cabin asks for it, works the wiper
// and the headlights with the weather and the hour, and says how happy the passengers were.
#pragma once
#include <string>

namespace bus {

class BusSetting;
class VehicleController;

// The brake input to use for `wanted`: above the hard-brake speed it stays below the
// hard-brake threshold, which still stops a bus in town well within its braking distance.
float ComfortBrake(const VehicleController& vehicle, float wanted);

// Presses the A/C or heater switch the screen shows when the cabin is too hot or too cold and
// that unit is off. Returns the switch pressed ("A/C", "heater") or nullptr.
const char* ComfortSwitches(BusSetting& bs);

// Like a player: the wiper on while it rains and off when it stops, the headlights on at night
// and off by day (one press a call). Returns what was done, or nullptr.
const char* WeatherSwitches(BusSetting& bs);

// ", happiness N" for the level's summary line.
std::string HappinessNote();

}  // namespace bus
