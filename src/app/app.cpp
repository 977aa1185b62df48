#include "app/app.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <stdlib.h>  // mkdtemp

#include "app/app_options.h"
#include "app/autoplay_run.h"
#include "app/enter_game.h"
#include "app/game_session.h"
#include "app/replay/replay_driver.h"
#include "app/replay/replay_recorder.h"
#include "app/run_timing.h"
#include "app/script_run.h"
#include "app/window_game.h"
#include "platform/services/local_services.h"

namespace bus {

namespace {

// A fresh folder under the system's temporary directory; empty when none can be made.
std::string TemporarySaveDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bus-sim-save-XXXXXX";
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

SessionOptions SessionFor(const AppOptions& o) {
    SessionOptions s;
    s.saveDir = o.saveDir;
    s.contentDir = o.contentDir;
    s.seed = o.seed;
    s.ads = !o.noAds;
    s.analytics = !o.noAnalytics;
    return s;
}

int RunFrames(GameSession& session, const AppOptions& options, long frames, RunTiming& timing) {
    const ReplayStart start = ReplayRecorder::StartOf(session, options);
    if (!EnterGame(session, options)) return 1;
    ReplayRecorder::Attach(session, start, ReplayRecorder::PathFor(session.store().path()));
    Engine& e = session.engine();
    for (long f = 0; f < frames && !e.system().quitRequested(); ++f) {
        e.Frame(1.0 / 60.0);
        timing.FrameShown();
    }
    timing.Summary();
    std::printf("ran %ld frames, %.2f s of game time, scene \"%s\"\n", frames, e.time().gameTime,
                e.scenes().activeName().c_str());
    return session.SaveProgress() ? 0 : 1;
}

// No display: the built-in driver shows the game working instead, on a save of its own unless
// --save-dir names one, so it never plays through the player's real progress.
int RunWithoutDisplay(const AppOptions& options, const std::string& noWindow) {
    SessionOptions s = SessionFor(options);
    std::string where = "in " + options.saveDir;
    if (s.saveDir.empty()) {
        s.saveDir = TemporarySaveDir();
        if (s.saveDir.empty()) {
            std::fprintf(stderr, "bus-sim: no window (%s), and no temporary folder for a headless save\n", noWindow.c_str());
            return 1;
        }
        where = "on a temporary save in " + s.saveDir;
    }
    std::printf("bus-sim: no window (%s); the built-in driver plays headless %s\n", noWindow.c_str(), where.c_str());
    GameSession session(s);
    session.TellNewNotice();
    if (!options.script.empty()) return RunScenarioFile(session, options.script);
    AppOptions pilot = options;
    pilot.autoplay = true;
    return RunAutoplay(session, pilot);
}

// A replay plays on a fresh save: a temporary one unless --save-dir names a new folder.
int RunReplay(const AppOptions& options, RunTiming& timing) {
    SessionOptions s = SessionFor(options);
    if (s.saveDir.empty()) s.saveDir = TemporarySaveDir();
    if (s.saveDir.empty()) {
        std::fprintf(stderr, "bus-sim: no temporary folder for the replay's save\n");
        return 1;
    }
    if (!options.headless) {
        std::string noWindow;
        const int rc = RunWindowGame(s, options, noWindow, &timing);
        if (rc >= 0) return rc;
        std::printf("bus-sim: no window (%s); the replay plays headless\n", noWindow.c_str());
    }
    return RunReplayHeadless(s, options);
}

}  // namespace

int RunApp(int argc, char** argv) {
    RunTiming timing;
    AppOptions options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "bus-sim: %s\n", error.c_str());
        return 2;
    }
    if (options.help) { std::fputs(HelpText(), stdout); return 0; }
    if (options.version) { std::printf("bus-sim %s\n", BUS_SIM_VERSION); return 0; }
    timing.enabled = options.timing;
    try {
        if (!options.replay.empty()) return RunReplay(options, timing);
        // A scenario runs headless, unless a screenshot of its last state is asked for.
        if (!options.headless && (options.script.empty() || !options.screenshot.empty())) {
            std::string noWindow;
            const int rc = RunWindowGame(SessionFor(options), options, noWindow, &timing);
            if (rc >= 0) return rc;
            return RunWithoutDisplay(options, noWindow);
        }
        GameSession session(SessionFor(options));
        session.TellNewNotice();
        if (!options.script.empty()) return RunScenarioFile(session, options.script);
        if (options.autoplay) return RunAutoplay(session, options);
        return RunFrames(session, options, options.frames >= 0 ? options.frames : 600, timing);
    } catch (const std::exception& e) {
        // Bad content is reported in one line naming the file and the field, never a crash.
        std::fprintf(stderr, "bus-sim: %s\n", e.what());
        return 1;
    }
}

}  // namespace bus
