// A scenario file run on a game session, with the built-in driver's `autoplay` command added.
#pragma once
#include <string>

namespace bus {

class GameSession;

// Returns the runner's exit code: 0 when every expectation held.
int RunScenarioFile(GameSession& session, const std::string& path);

}  // namespace bus
