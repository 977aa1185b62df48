// Cost of one steady frame of the real game-play scene (about 3,500 objects) while the bus
// drives its first level, and the heap allocations such a frame makes.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "app/autopilot/autopilot.h"
#include "app/autoplay_run.h"
#include "app/game_session.h"
#include "level/bus_setting.h"
#include "platform/sky/sky_system.h"
#include "state/first_run.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace {

using namespace bus;

SessionOptions InMemory() {
    SessionOptions options;
    options.memoryStore = true;
    return options;
}

// A fresh save's first level with the built-in driver at the wheel.
void StartLevelZeroWithDriver(GameSession& session) {
    FirstRunSetup(session.store(), session.engine().system());
    session.store().WriteInt(keys::kLevel, 0);
    session.Start(session.engine().scenes().IndexOf(kGamePlayScene));
    AddAutopilot(session.engine())->report = nullptr;
}

// Times the benchmark's frames and counts their heap allocations.
void MeasureFrames(benchmark::State& state, Engine& engine) {
    long before = bench_alloc::count.load();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench_alloc::count.load() - before) / static_cast<double>(state.iterations());
}

void BM_GamePlayFrameDriving(benchmark::State& state) {
    GameSession session(InMemory());
    StartLevelZeroWithDriver(session);
    Engine& engine = session.engine();
    for (int i = 0; i < 600; ++i) engine.Frame(1.0 / 60.0);  // on the road to the pick-up stop
    MeasureFrames(state, engine);
    state.counters["objects"] = static_cast<double>(engine.objects().size());
    state.counters["frame_handlers"] = static_cast<double>(engine.frameHandlers().size());
    state.counters["frame_handlers_called"] = static_cast<double>(engine.frameHandlers().ReadyCount());
}
BENCHMARK(BM_GamePlayFrameDriving)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame at night in a storm: the sky's clock and blend running, the street lamps and
// headlights on, drops building on the windscreen, the cabin temperature model and the outside
// reading ticking every second.
void BM_GamePlayFrameNightStorm(benchmark::State& state) {
    GameSession session(InMemory());
    StartLevelZeroWithDriver(session);
    Engine& engine = session.engine();
    engine.Frame(1.0 / 60.0);
    SkySystem* sky = engine.FindFirstActive<SkySystem>();
    BusSetting* bs = engine.FindFirstActive<BusSetting>();
    if (!sky || !bs) {
        state.SkipWithError("no sky or level controller in the scene");
        return;
    }
    sky->SetHour(21.5f);
    sky->ChangeWeather(kStormWeather);
    bs->StartSequence(&BusSetting::InterTempratureControl);
    for (int i = 0; i < 600; ++i) engine.Frame(1.0 / 60.0);
    MeasureFrames(state, engine);
    state.counters["rain"] = sky->RainAmount();
    state.counters["night"] = sky->NightAmount();
}
BENCHMARK(BM_GamePlayFrameNightStorm)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
