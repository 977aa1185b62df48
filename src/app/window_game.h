// The game in a window: SDL events to the game, the engine's frame, drawing, pacing.
#pragma once

namespace bus {

class GameSession;
struct AppOptions;
class RunTiming;

// Enters the game as EnterGame does, once the window is open. Returns the exit code, or -1 when
// no window could be opened (the caller then plays headless).
int RunWindowGame(GameSession& session, const AppOptions& options, RunTiming* timing = nullptr);

}  // namespace bus
