// How the steady game-play frame of level 0 grows with the city and with what moves in it, while
// the autopilot drives to the pick-up stop:
//   - static triggers at 1x, 4x and 16x: the level's standing trigger volumes copied into tiles of
//     the city laid side by side beyond its edge (a bigger city, the bus in one part of it);
//   - walkers at 20, 80 and 320: walking passengers at the bus, each with its own PathFollower.
// The frame should follow the walkers (they move) and hardly the triggers (they stand). Each case
// also counts the heap allocations of its steady frames. There is no traffic system yet, so there
// is no cars case.
#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "app/autopilot/autopilot.h"
#include "app/autoplay_run.h"
#include "app/game_session.h"
#include "platform/physics/collider.h"
#include "platform/world/path_follower.h"
#include "state/first_run.h"
#include "state/stored_keys.h"

namespace {

using namespace bus;

constexpr double kFrame = 1.0 / 60.0;

// Level 0 on the road to its pick-up stop.
struct DrivingLevel {
    SessionOptions options;
    GameSession session;
    Engine& engine;

    DrivingLevel() : options(MemoryOptions()), session(options), engine(session.engine()) {
        FirstRunSetup(session.store(), engine.system());
        session.store().WriteInt(keys::kLevel, 0);
        session.Start(engine.scenes().IndexOf("Game Play"));
        AddAutopilot(engine)->report = nullptr;
        Frames(600);
    }
    static SessionOptions MemoryOptions() {
        SessionOptions o;
        o.memoryStore = true;
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    Vec3 BusPosition() const {
        GameObject* bus = engine.FindWithTag("Bus");
        return bus ? bus->position() : Vec3{};
    }

    // Copies every standing trigger into `tiles - 1` more tiles of the city, east of it.
    void TileTriggers(int tiles) {
        std::vector<Collider*> triggers;
        engine.FindAll(triggers);
        std::erase_if(triggers, [](Collider* c) {
            return !c->isTrigger || !c->fixture() || c->attachedRigidbody() || !c->gameObject().activeInHierarchy();
        });
        float minX = 0, maxX = 0;
        for (Collider* c : triggers) {
            minX = std::min(minX, c->worldCenter().x);
            maxX = std::max(maxX, c->worldCenter().x);
        }
        const float tile = maxX - minX + 500.0f;  // metres between a trigger and its copy
        for (int t = 1; t < tiles; ++t)
            for (Collider* c : triggers) {
                const GameObject& from = c->gameObject();
                GameObject* o = engine.CreateObject(from.name + " tile " + std::to_string(t));
                o->SetLayer(from.layer());
                o->SetPosition(from.position() + Vec3{tile * static_cast<float>(t), 0, 0});
                o->SetRotation(from.rotation());
                auto* copy = o->AddComponent<Collider>();
                copy->shape = c->shape;
                copy->size = c->size;
                copy->offset = c->offset;
                copy->isTrigger = true;
            }
        engine.FlushCreated();
        triggerCount = static_cast<double>(triggers.size()) * tiles;
    }

    // Walkers set off from beside the bus on paths long enough to last the whole run.
    void AddWalkers(int count) {
        const Vec3 at = BusPosition();
        for (int i = 0; i < count; ++i) {
            GameObject* w = engine.CreateObject("Bench walker " + std::to_string(i));
            const float lane = static_cast<float>(i % 20) * 0.8f;
            w->SetPosition(at + Vec3{4 + lane, 0, static_cast<float>(i / 20)});
            auto* f = w->AddComponent<PathFollower>();
            f->waypoints = {at + Vec3{4 + lane, 0, 500}, at + Vec3{4 + lane, 0, -500}};
        }
        engine.FlushCreated();
    }

    double triggerCount = 0;
};

void Measure(benchmark::State& state, DrivingLevel& level) {
    level.Frames(60);  // new objects started, buffers at size
    long before = bench_alloc::count.load();
    for (auto _ : state) level.engine.Frame(kFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench_alloc::count.load() - before) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(level.engine.objects().size());
}

void BM_SteadyFrameStaticTriggers(benchmark::State& state) {
    DrivingLevel level;
    level.TileTriggers(static_cast<int>(state.range(0)));
    state.counters["triggers"] = level.triggerCount;
    Measure(state, level);
}
BENCHMARK(BM_SteadyFrameStaticTriggers)->Arg(1)->Arg(4)->Arg(16)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SteadyFrameWalkers(benchmark::State& state) {
    DrivingLevel level;
    level.AddWalkers(static_cast<int>(state.range(0)));
    Measure(state, level);
}
BENCHMARK(BM_SteadyFrameWalkers)->Arg(20)->Arg(80)->Arg(320)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
