/*
 * Runs a scenario file with one extra command, `autoplay`, whose handler refers to local variables
 * of RunScenarioFile. That is sound because RunFile finishes before they go out of scope.
 */
#include "app/script_run.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/autopilot/autopilot.h"
#include "app/autoplay_run.h"
#include "app/game_session.h"
#include "app/scenario/runner.h"

namespace bus {

int RunScenarioFile(GameSession& session, const std::string& path) {
    scenario::Runner runner(session.engine(), std::cout);
    Autopilot* pilot = nullptr;
    // autoplay [max-seconds]: the built-in driver plays the loaded level to its results.
    runner.AddCommand("autoplay", [&](const std::vector<scenario::Token>& t, std::string& error) {
        double limit = 900;
        if (t.size() > 2) {
            error = "usage: autoplay [max-seconds]";
            return false;
        }
        // Seconds admits 0, which is refused here; `error` is then still empty and gets its own
        // text, while a message from Seconds is kept.
        if (t.size() == 2 && (!runner.Seconds(t[1], limit, error) || limit <= 0)) {
            if (error.empty()) error = "autoplay: the time limit must be above 0 s";
            return false;
        }
        // Created at the first autoplay and reused by later ones, so the engine gets one driver
        // from this command.
        if (!pilot) pilot = AddAutopilot(session.engine());
        if (PlayOneLevel(session.engine(), *pilot, limit)) return true;
        error = "autoplay: the level did not complete within " + t.back().text + " s";
        if (t.size() == 1) error = "autoplay: the level did not complete within 900 s";
        return false;
    });
    return runner.RunFile(path);
}

}  // namespace bus
