/*
 * Adds the command that holds one traffic light in a phase. It checks the words first, then
 * gathers the scene's lights anew on each call, so the index refers to the lights present at that
 * moment.
 */
#include "app/scenario/traffic_commands.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/scenario/runner.h"
#include "platform/core/engine.h"
#include "platform/traffic/traffic_light.h"

namespace bus::scenario {

namespace {

// Leaves `out` untouched for an unknown name. `free` maps to Off, which Hold receives like the
// other phases.
bool PhaseNamed(const std::string& name, SignalPhase& out) {
    if (name == "red") out = SignalPhase::Red;
    else if (name == "yellow") out = SignalPhase::Yellow;
    else if (name == "green") out = SignalPhase::Green;
    else if (name == "free") out = SignalPhase::Off;
    else return false;
    return true;
}

}  // namespace

void AddTrafficCommands(Runner& runner, Engine& engine) {
    runner.AddCommand("signal-phase", [&engine](const std::vector<Token>& t, std::string& error) {
        SignalPhase phase;
        char* end = nullptr;
        const long index = t.size() == 3 ? std::strtol(t[1].text.c_str(), &end, 10) : -1;
        // `phase` starts uninitialised and is set by the last test here, so it may be read only
        // once this check has passed.
        if (t.size() != 3 || !end || *end != '\0' || index < 0 || !PhaseNamed(t[2].text, phase)) {
            error = "usage: signal-phase I red|yellow|green|free";
            return false;
        }
        std::vector<TrafficLight*> lights;
        engine.FindAll(lights);
        // The index is known not to be negative here, so the cast keeps its value. With 3 lights,
        // 0 to 2 pass.
        if (static_cast<std::size_t>(index) >= lights.size()) {
            error = "signal-phase: there is no signal " + t[1].text + " (the scene has " + std::to_string(lights.size()) + ")";
            return false;
        }
        lights[static_cast<std::size_t>(index)]->Hold(phase);
        return true;
    });
}

}  // namespace bus::scenario
