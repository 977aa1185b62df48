// How a run of bus-sim reaches the game: from the splash, or, with --level or --autoplay,
// straight into a level through the main menu's own operations.
#pragma once

namespace bus {

class GameSession;
struct AppOptions;

// False, with the reason printed, when the scene or the level could not be started.
bool EnterGame(GameSession& session, const AppOptions& options);

}  // namespace bus
