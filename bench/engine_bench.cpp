// Frame cost of the engine loop: each-frame handlers, waiting sequences, heap use in a steady frame.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "platform/core/engine.h"

namespace {

using namespace bus;

// The handler does a single float add, so the time measured is nearly all the engine's cost of
// reaching it.
class Spinner : public Component {
public:
    float angle = 0;
    void OnFrame() override { angle += 1.0f; }
};

class Sleeper : public Component {
public:
    int woke = 0;
    Sequence Nap() {  // waits a frame, then starts a fresh copy, as the game's meters do
        co_await NextFrame();
        ++woke;
        // Each copy starts its successor before it ends, so every sleeper keeps one sequence
        // waiting. Without this line the sequences would run out after one wake and the timed
        // frames would have nothing to resume.
        StartSequence(&Sleeper::Nap);
    }
};

void BM_FrameHandlers(benchmark::State& state) {
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine.CreateObject("spinner")->AddComponent<Spinner>();
    // Untimed frames first, so that start-up work and early buffer growth stay out of the count
    // taken next.
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);
    long before = bench_alloc::count.load();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench_alloc::count.load() - before) / static_cast<double>(state.iterations());
    // Rate plus invert gives elapsed time divided by handler calls, in seconds: 1000 handlers in a
    // 5 us frame give 5e-9, printed as 5n.
    state.counters["ns_per_handler"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameHandlers)->Arg(1000)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ResumeSequences(benchmark::State& state) {
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine.CreateObject("sleeper")->AddComponent<Sleeper>();
    engine.Frame(1.0 / 60.0);
    std::vector<Sleeper*> sleepers;
    engine.FindAll(sleepers);
    for (Sleeper* s : sleepers) s->StartSequence(&Sleeper::Nap);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);
    long before = bench_alloc::count.load();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench_alloc::count.load() - before) / static_cast<double>(state.iterations());
    // Dividing by n relies on each sleeper having exactly one sequence in flight, started once
    // above and renewed by Nap.
    state.counters["ns_per_sequence"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeSequences)->Arg(1000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
