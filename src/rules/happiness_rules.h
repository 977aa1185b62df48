// The happiness rules the game places inside the vehicle layer: a hard brake starts the brake
// meter, releasing the brake clears the hard-brake flag, a crash above 40 km/h upsets the
// passengers. Each finds the scene's level controller; without one nothing happens.
#pragma once

namespace bus {

void InstallHappinessRules();

}  // namespace bus
