// The vehicle rules of the upkeep: an empty tank offers emergency fuel and a bus that has lain
// overturned too long offers the reset, on the scene's level controller.
#pragma once

namespace bus {

// Installs both rules into VehicleController::Rules(); the scene builder calls it.
void InstallEconomyVehicleRules();

}  // namespace bus
