// The game in a window: SDL events to the game, the engine's frame, drawing, pacing.
#pragma once
#include <string>

namespace bus {

struct AppOptions;
struct SessionOptions;
class RunTiming;

// Opens the window, then the game session (so without a window the save is never opened), and
// enters the game as EnterGame does. Returns the exit code, or -1 with `noWindow` saying why no
// window could be opened (the caller then plays headless). With `timing`, reports its frames.
int RunWindowGame(const SessionOptions& sessionOptions, const AppOptions& options, std::string& noWindow,
                  RunTiming* timing = nullptr);

}  // namespace bus
