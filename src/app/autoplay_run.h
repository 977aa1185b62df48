// bus-sim --headless --autoplay: the built-in driver plays levels from the current save and says
// what happens, one line per event; exit 0 when every level completed in time, else 1.
#pragma once

namespace bus {

class Autopilot;
class Engine;
class GameSession;
struct AppOptions;

// The autopilot on an object kept across scene loads, reporting to standard output.
Autopilot* AddAutopilot(Engine& engine);

// Plays until the autopilot completed one level or maxSeconds of game time passed since the
// call. Between frames the engine advances 1/60 s. True when the level completed.
bool PlayOneLevel(Engine& engine, Autopilot& pilot, double maxSeconds);

// Reaches the level through the menu (see EnterGame), then plays --levels levels.
int RunAutoplay(GameSession& session, const AppOptions& options);

}  // namespace bus
