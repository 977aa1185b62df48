// Scenario commands of the traffic: `signal-phase I red|yellow|green|free` holds signal I (the
// I-th TrafficLight in scene order, shown or not) in a phase of its main light, or lets it cycle.
#pragma once

namespace bus {
class Engine;
}

namespace bus::scenario {

class Runner;

void AddTrafficCommands(Runner& runner, Engine& engine);

}  // namespace bus::scenario
