// Save store latency on a real file: cached reads (frames read keys), writes, and the flush at
// the end of a frame (one durable commit for all of the frame's writes). Medians of 5
// repetitions; the file lives under $TMPDIR or /tmp.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/store/key_value_store.h"

namespace {

class BenchDir {
public:
    BenchDir() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bus-store-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A save about the size a player's becomes: a few hundred keys of every type.
void FillLikeASave(bus::KeyValueStore& store) {
    for (int i = 0; i < 100; ++i) {
        store.WriteInt("Tire" + std::to_string(i), i);
        store.WriteFloat("F" + std::to_string(i), static_cast<float>(i) * 0.5f);
        store.WriteString("Texture" + std::to_string(i) + "0", "unlocked");
    }
    store.WriteInt("Money", 1000);
    store.WriteString("Language", "English");
}

struct BenchStore {
    BenchStore() { FillLikeASave(store); }
    bool Usable(benchmark::State& state) const {
        if (store.persistent()) return true;
        state.SkipWithError(("store not persistent: " + store.notice()).c_str());
        return false;
    }
    BenchDir dir;
    bus::KeyValueStore store{dir.path()};
};

void BM_StoreReadIntHit(benchmark::State& state) {
    BenchStore s;
    if (!s.Usable(state)) return;
    const std::string key = "Money";
    for (auto _ : state) benchmark::DoNotOptimize(s.store.ReadInt(key));
}

void BM_StoreReadStringRefHit(benchmark::State& state) {
    BenchStore s;
    if (!s.Usable(state)) return;
    const std::string key = "Language";
    for (auto _ : state) benchmark::DoNotOptimize(s.store.ReadStringRef(key).size());
}

void BM_StoreReadStringCopyHit(benchmark::State& state) {
    BenchStore s;
    if (!s.Usable(state)) return;
    const std::string key = "Language";
    for (auto _ : state) benchmark::DoNotOptimize(s.store.ReadString(key));
}

// A frame with one write: the write and its frame's flush.
void BM_StoreWriteIntAndFlush(benchmark::State& state) {
    BenchStore s;
    if (!s.Usable(state)) return;
    const std::string key = "Money";
    int money = 0;
    for (auto _ : state) {
        s.store.WriteInt(key, ++money);
        s.store.Flush();
    }
    if (!s.store.persistent()) state.SkipWithError(s.store.notice().c_str());
}

void BM_StoreWriteStringAndFlush(benchmark::State& state) {
    BenchStore s;
    if (!s.Usable(state)) return;
    const std::string key = "Save";
    const std::string values[2] = {"Yes", "No"};
    int n = 0;
    for (auto _ : state) {
        s.store.WriteString(key, values[++n & 1]);
        s.store.Flush();
    }
    if (!s.store.persistent()) state.SkipWithError(s.store.notice().c_str());
}

// What a completed level writes: seven keys in the frame the bus parks at the end (city unlock,
// the three distance counters, engine wear, "Save", "SecondCity"), then the earnings in a later
// frame. range(0) = 1 commits per frame as the engine does; 0 commits after every write, as the
// store did before writes were gathered per frame.
void BM_StoreLevelCompletion(benchmark::State& state) {
    BenchStore s;
    if (!s.Usable(state)) return;
    const bool perFrame = state.range(0) == 1;
    int round = 0;
    auto commit = [&] { s.store.Flush(); };
    for (auto _ : state) {
        ++round;
        s.store.WriteString("LasVegas", round & 1 ? "unlocked" : "");
        if (!perFrame) commit();
        for (const char* key : {"BusDistance", "TireDistance", "Distance"}) {
            s.store.WriteInt(key, round);
            if (!perFrame) commit();
        }
        s.store.WriteInt("EnginePower", 100 - round % 50);
        if (!perFrame) commit();
        s.store.WriteString("Save", round & 1 ? "No" : "Yes");
        if (!perFrame) commit();
        s.store.WriteString("SecondCity", round & 1 ? "No" : "Yes");
        commit();  // the parking frame ends
        s.store.WriteInt("Money", 1000 + round);
        commit();  // the earnings' frame ends
    }
    if (!s.store.persistent()) state.SkipWithError(s.store.notice().c_str());
}

// The game re-writes some keys with the value they hold; that must not cost a commit.
void BM_StoreWriteIntUnchanged(benchmark::State& state) {
    BenchStore s;
    if (!s.Usable(state)) return;
    const std::string key = "Money";
    for (auto _ : state) s.store.WriteInt(key, 1000);
}

void BM_StoreOpen(benchmark::State& state) {
    BenchDir dir;
    {
        bus::KeyValueStore fill(dir.path());
        FillLikeASave(fill);
    }
    for (auto _ : state) {
        bus::KeyValueStore store(dir.path());
        benchmark::DoNotOptimize(store.ReadInt("Money"));
    }
}

}  // namespace

BENCHMARK(BM_StoreReadIntHit)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreReadStringRefHit)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreReadStringCopyHit)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreWriteIntAndFlush)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreWriteStringAndFlush)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreLevelCompletion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreWriteIntUnchanged)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
