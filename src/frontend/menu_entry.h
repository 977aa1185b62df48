// Playing a level the way the player reaches it: through the main menu's own operations. For
// the command line (--level, --autoplay) and tests.
#pragma once
#include <optional>

namespace bus {

class Engine;

// Loads "Main Menu" now, runs one frame (its start-up, with the first-run set-up), then calls
// MainMenu::SelectLevel(level), or MainMenu::PlaySavedLevel() when level is empty, and runs
// frames of 1/60 s until the background load has switched to "Game Play" and the level has had
// its scene start. False when the menu could not be loaded or the load did not finish within
// maxFrames (the reason is in the engine's log).
bool PlayThroughMenu(Engine& engine, std::optional<int> level, int maxFrames = 600);

}  // namespace bus
