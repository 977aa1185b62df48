// Cost of one steady frame of the real game-play scene (about 3,500 objects) while the bus
// drives its first level, and the heap allocations such a frame makes.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "app/autopilot/autopilot.h"
#include "app/autoplay_run.h"
#include "app/game_session.h"
#include "state/first_run.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace {

using namespace bus;

void BM_GamePlayFrameDriving(benchmark::State& state) {
    SessionOptions options;
    options.memoryStore = true;
    GameSession session(options);
    FirstRunSetup(session.store(), session.engine().system());
    session.store().WriteInt(keys::kLevel, 0);
    session.Start(session.engine().scenes().IndexOf(kGamePlayScene));
    Autopilot* pilot = AddAutopilot(session.engine());
    pilot->report = nullptr;
    Engine& engine = session.engine();
    for (int i = 0; i < 600; ++i) engine.Frame(1.0 / 60.0);  // on the road to the pick-up stop
    long before = bench_alloc::count.load();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench_alloc::count.load() - before) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(BM_GamePlayFrameDriving)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
