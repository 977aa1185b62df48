/*
 * Plays levels with the built-in driver by stepping the engine one fixed frame at a time.
 * RunAutoplay enters the game, puts the autopilot and the replay recorder in place, then
 * alternates PlayOneLevel with a move to the next city until enough levels are done, one is not
 * completed or the cities run out. Completion is read from the autopilot's own counter, and the
 * exit code also depends on the final save.
 */
#include "app/autoplay_run.h"

#include <cstdio>

#include "app/app_options.h"
#include "app/autopilot/autopilot.h"
#include "app/enter_game.h"
#include "app/game_session.h"
#include "app/report_output.h"
#include "app/replay/replay_recorder.h"
#include "platform/core/input_tap.h"
#include "level/bus_setting.h"
#include "scenes/level_geometry.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr double kLevelSeconds = 900;  // a level the driver cannot finish in 15 minutes has failed
}  // namespace

Autopilot* AddAutopilot(Engine& engine) {
    GameObject* o = engine.CreateObject("Autopilot");
    engine.KeepAlive(o);
    auto* pilot = o->AddComponent<Autopilot>();
    pilot->report = [](const std::string& line) { std::printf("autoplay: %s\n", line.c_str()); };
    engine.FlushCreated();
    return pilot;
}

bool PlayOneLevel(Engine& engine, Autopilot& pilot, double maxSeconds) {
    // The counter runs on from level to level, so completion shows as a rise above its value at
    // entry.
    const int before = pilot.completedLevels();
    // Counted in frames too: after the results the game's time stands still.
    const long maxFrames = static_cast<long>(maxSeconds / kFrame) + 600;
    const double start = engine.time().gameTime;
    // With 900 s the frame limit comes to about 54600: 900 times 60, plus 600 spare.
    for (long f = 0; f < maxFrames && engine.time().gameTime - start < maxSeconds; ++f) {
        engine.Frame(kFrame);
        if (pilot.completedLevels() > before) return true;
        if (engine.system().quitRequested()) return false;
    }
    return false;
}

int RunAutoplay(GameSession& session, const AppOptions& options) {
    Engine& engine = session.engine();
    // Taken before EnterGame, because a replay writes these stored values back first and then
    // enters the game itself.
    const ReplayStart start = ReplayRecorder::StartOf(session, options);
    if (!EnterGame(session, options)) return 1;
    Autopilot* pilot = AddAutopilot(engine);
    ReplayRecorder::Attach(session, start, ReplayRecorder::PathFor(session.store().path()));
    int played = 0;
    for (; played < options.levels; ++played) {
        const bool completed = PlayOneLevel(engine, *pilot, kLevelSeconds);
        session.TellNewNotice();
        if (!options.reportDir.empty()) WriteLevelReport(session, options.reportDir);
        if (!completed) {
            std::printf("autoplay: level not completed within %d s of game time\n", static_cast<int>(kLevelSeconds));
            break;
        }
        // A break skips the loop's own increment, so the level just completed is counted by hand
        // here and below. With three levels asked for and two cities left, played ends at 2 and
        // the exit code is 1.
        if (played + 1 == options.levels) { ++played; break; }
        // On to the next city, through the results screen's own buttons.
        BusSetting* bs = engine.FindFirstActive<BusSetting>();
        const LevelGeometry* geo = engine.FindFirstActive<LevelGeometry>();
        const int next = (geo ? geo->levelIndex : session.store().ReadInt(keys::kLevel)) + 1;
        if (!bs || next >= static_cast<int>(session.content().levels.size())) { ++played; break; }
        DriverActs acts;
        ReplayRecorder::Op(ReplayOp::NextLevel);
        bs->Next();
        ReplayRecorder::Op(ReplayOp::SelectLevel, static_cast<float>(next));
        bs->SelectLevel(next);
        engine.Frame(kFrame);  // the load takes effect at the end of this frame
    }
    std::printf("autoplay: %d of %d levels completed, money %d, distance %d\n", played, options.levels,
                session.store().ReadInt(keys::kMoney), session.store().ReadInt(keys::kDistance));
    const bool saved = session.SaveProgress();
    return played == options.levels && saved ? 0 : 1;
}

}  // namespace bus
