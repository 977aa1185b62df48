#include "app/enter_game.h"

#include <cstdio>
#include <optional>

#include "app/app_options.h"
#include "app/game_session.h"
#include "frontend/menu_entry.h"

namespace bus {

bool EnterGame(GameSession& session, const AppOptions& o) {
    Engine& engine = session.engine();
    if (o.level < 0 && !o.autoplay) {
        if (session.Start(0)) return true;
        std::fprintf(stderr, "bus-sim: %s\n", engine.scenes().lastError().c_str());
        return false;
    }
    // A chosen city goes through SelectLevel; otherwise the menu's play button resumes or starts
    // the stored level, as a player's tap would.
    std::optional<int> level;
    if (o.level >= 0) level = o.level;
    if (PlayThroughMenu(engine, level)) return true;
    const auto& lines = engine.log().lines();
    std::fprintf(stderr, "bus-sim: the level could not be started from the menu%s%s\n", lines.empty() ? "" : ": ",
                 lines.empty() ? "" : lines.back().c_str());
    return false;
}

}  // namespace bus
