// Plays each city's level headless with the built-in driver, as `bus-sim --headless --autoplay
// --level N` does, and prints how many seconds of game time pass per second of wall time while it
// plays (the median of three passes per city), then the median over the cities and the slowest.
// Usage: autoplay_bench [passes]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/app_options.h"
#include "app/autopilot/autopilot.h"
#include "app/autoplay_run.h"
#include "app/enter_game.h"
#include "app/game_session.h"
#include "content/content_loader.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/drop_point.h"
#include "level/ik_child_pick.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"

namespace {

using namespace bus;
using Clock = std::chrono::steady_clock;

constexpr double kLevelSeconds = 900;

struct Pass {
    bool completed = false;
    double gameSeconds = 0;
    double wallSeconds = 0;
    double startMs = 0;  // session, content and the level's scene, to the first frame of play
};

// Class-wide values live for the process; each city starts as a fresh run of the game would.
void ResetSharedValues() {
    BusSetting::ResetShared();
    BusSettingHelper::ResetShared();
    DropPoint::ResetShared();
    IkChildPick::ResetShared();
    VehicleSceneManager::Reset();
    VehicleInputSettings::Reset();
    VehicleController::ResetRules();
}

Pass PlayCity(int level) {
    ResetSharedValues();
    Pass pass;
    const auto t0 = Clock::now();
    SessionOptions options;
    options.memoryStore = true;
    GameSession session(options);
    AppOptions app;
    app.headless = true;
    app.autoplay = true;
    app.level = level;
    if (!EnterGame(session, app)) return pass;
    Engine& engine = session.engine();
    Autopilot* pilot = AddAutopilot(engine);
    pilot->report = nullptr;
    const auto t1 = Clock::now();
    const double game0 = engine.time().gameTime;
    pass.completed = PlayOneLevel(engine, *pilot, kLevelSeconds);
    const auto t2 = Clock::now();
    pass.gameSeconds = engine.time().gameTime - game0;
    pass.wallSeconds = std::chrono::duration<double>(t2 - t1).count();
    pass.startMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    return pass;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<std::string> names;
    for (const auto& l : LoadContent().levels) names.push_back(l.name);
    std::vector<double> perCity;
    bool allCompleted = true;
    std::printf("%-16s %12s %10s %10s %s\n", "city", "game-s/wall-s", "game s", "start ms", "");
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::vector<double> speed, start;
        double game = 0;
        bool completed = true;
        for (int p = 0; p < passes; ++p) {
            Pass pass = PlayCity(static_cast<int>(i));
            completed = completed && pass.completed;
            speed.push_back(pass.wallSeconds > 0 ? pass.gameSeconds / pass.wallSeconds : 0);
            start.push_back(pass.startMs);
            game = pass.gameSeconds;
        }
        allCompleted = allCompleted && completed;
        perCity.push_back(Median(speed));
        std::printf("%-16s %12.0fx %10.1f %10.1f %s\n", names[i].c_str(), perCity.back(), game, Median(start),
                    completed ? "" : "(not completed)");
    }
    if (perCity.empty()) return 1;
    std::printf("median %.0fx real time, slowest %.0fx\n", Median(perCity),
                *std::min_element(perCity.begin(), perCity.end()));
    return allCompleted ? 0 : 1;
}
