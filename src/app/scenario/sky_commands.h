// Scenario commands for the sky: `sky-hour H` jumps the clock to hour H (21.5 is half past nine
// in the evening), `sky-weather I` changes to weather preset I at once, `sky-temperature C`
// holds the outside temperature at C degrees and `sky-temperature free` lets it follow the
// weather again. Each needs the scene's sky system.
#pragma once

namespace bus {
class Engine;
}

namespace bus::scenario {

class Runner;

void AddSkyCommands(Runner& runner, Engine& engine);

}  // namespace bus::scenario
