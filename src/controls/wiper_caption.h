// The wiper button's caption in the stored language: "Wiper Off" while the wipers rest, "Wiper 1"
// or "Wiper 2" at each speed.
#pragma once
#include <string>

namespace bus {

class Engine;

std::string WiperCaption(Engine& engine, int speed);

}  // namespace bus
