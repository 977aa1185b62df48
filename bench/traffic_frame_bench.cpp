// What the city's traffic adds to a steady game-play frame: the busiest city (New York) with
// every traffic group shown (about 100 cars driving) and every signal cycling, against the same
// scene with the traffic controller switched off. The bus stands at its start; the autopilot is
// not running, so the two frames differ only by the traffic. Cars within 110 m of the bus are
// physical bodies (car_bodies counts them), the rest follow their lanes without one. Also the heap
// allocations per frame. Run pinned to one core (taskset -c 3) on a busy machine.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "app/game_session.h"
#include "level/bus_setting.h"
#include "platform/physics/rigidbody.h"
#include "platform/traffic/traffic_car.h"
#include "platform/traffic/traffic_light.h"
#include "platform/traffic/traffic_system.h"
#include "state/first_run.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace {

using namespace bus;

constexpr int kCity = 6;

SessionOptions InMemory() {
    SessionOptions options;
    options.memoryStore = true;
    return options;
}

// New York from a fresh save, its level started.
void StartCity(GameSession& session) {
    FirstRunSetup(session.store(), session.engine().system());
    session.store().WriteInt(keys::kLevel, kCity);
    session.Start(session.engine().scenes().IndexOf(kGamePlayScene));
}

void BM_GamePlayFrameTraffic(benchmark::State& state) {
    const bool traffic = state.range(0) != 0;
    GameSession session(InMemory());
    StartCity(session);
    Engine& engine = session.engine();
    for (int i = 0; i < 180; ++i) engine.Frame(1.0 / 60.0);  // past the traffic's switch-on at 2 s
    BusSetting* setting = engine.FindFirstActive<BusSetting>();
    TrafficSystem* system = setting->trafficController->GetComponent<TrafficSystem>();
    for (std::size_t i = 0; i < system->carCount(); ++i) system->carGroup(i)->SetActive(true);
    setting->trafficController->SetActive(traffic);
    for (int i = 0; i < 600; ++i) engine.Frame(1.0 / 60.0);  // the cars are spread and driving
    int moving = 0;
    for (std::size_t i = 0; i < system->carCount(); ++i) moving += system->car(i)->speed > 0.5f ? 1 : 0;
    long before = bench_alloc::count.load();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench_alloc::count.load() - before) / static_cast<double>(state.iterations());
    state.counters["cars"] = traffic ? static_cast<double>(system->carCount()) : 0;
    state.counters["moving_cars"] = traffic ? moving : 0;
    int bodies = 0;
    for (std::size_t i = 0; i < system->carCount(); ++i) {
        auto* body = system->carObject(i)->GetComponent<Rigidbody>();
        bodies += body && body->body() ? 1 : 0;
    }
    state.counters["car_bodies"] = bodies;
    state.counters["signals"] = traffic ? static_cast<double>(system->signals().size()) : 0;
}
BENCHMARK(BM_GamePlayFrameTraffic)->Arg(0)->Arg(1)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true)
    ->ArgName("traffic");

// The traffic's own step alone (lanes, gaps, signals, poses of every car), called the way the
// physics step calls it: a frame at 60 Hz runs 50/60 of these on average.
void BM_TrafficStepOnly(benchmark::State& state) {
    GameSession session(InMemory());
    StartCity(session);
    Engine& engine = session.engine();
    for (int i = 0; i < 180; ++i) engine.Frame(1.0 / 60.0);
    TrafficSystem* system = engine.FindFirstActive<BusSetting>()->trafficController->GetComponent<TrafficSystem>();
    for (std::size_t i = 0; i < system->carCount(); ++i) system->carGroup(i)->SetActive(true);
    for (int i = 0; i < 600; ++i) engine.Frame(1.0 / 60.0);
    long before = bench_alloc::count.load();
    for (auto _ : state) system->OnPhysicsStep();
    state.counters["allocs_per_step"] =
        static_cast<double>(bench_alloc::count.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TrafficStepOnly)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
