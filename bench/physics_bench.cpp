// One physics step of a busy level: the bus (a dynamic body of three colliders) standing in a few
// trigger volumes, 60 traffic cars driving circles across 400 static trigger volumes. Each
// iteration is one engine frame of exactly one physics step (the cars' drivers, the world step,
// the trigger and collision dispatch). The same scene written straight on Box2D (the volumes as
// fixtures of one ground body, a contact listener keeping the touching pairs, one stay call per
// pair per step) is the yardstick: the engine's step should cost little more. Reports the median of 5 repetitions, the trigger calls per
// step, and the heap allocations per steady step: operator new calls (ours, the engine's) and
// malloc calls (which also catches Box2D's own allocator growing).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>
#include <cstdlib>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

// ---- allocation counters --------------------------------------------------------------------

namespace {
std::atomic<std::uint64_t> gNewCalls{0};
std::atomic<std::uint64_t> gMallocCalls{0};
}  // namespace

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t n, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);

// Forwarding to glibc's own entry points keeps one allocator; only the calls are counted.
void* malloc(std::size_t size) {
    gMallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    gMallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    gMallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
}

void* operator new(std::size_t size) {
    gNewCalls.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// ---- the scene --------------------------------------------------------------------------------

namespace {

using namespace bus;

// Drives its body along its heading at a fixed speed and turn rate: a circle.
class CircleDriver : public Component {
public:
    float speed = 10;     // m/s
    float turnRate = 20;  // degrees per second
    // Its body found once, as a game component keeps the references it drives.
    void OnSceneStart() override { rb = gameObject().GetComponent<Rigidbody>(); }
    void OnPhysicsStep() override {
        rb->SetVelocity(gameObject().forward() * speed);
        rb->SetAngularVelocity(turnRate);
    }
    Rigidbody* rb = nullptr;
};

// What a stop or station does per stay: a little arithmetic.
class StayCounter : public Component {
public:
    static inline std::uint64_t stays = 0;
    float fill = 0;
    void OnTriggerStay(Collider&) override { Count(); }
    void Count() {
        ++stays;
        fill = fill + 0.005f > 1.0f ? 0.0f : fill + 0.005f;
    }
};

struct BusyLevel {
    Engine engine;
    PhysicsWorld world{engine};

    BusyLevel() {
        // 400 volumes on a 20 x 20 grid, 25 m apart, centred on the origin.
        for (int i = 0; i < 400; ++i) {
            GameObject* v = engine.CreateObject("Volume" + std::to_string(i));
            v->SetLayer(8);
            v->SetPosition({(static_cast<float>(i % 20) - 9.5f) * 25, 0, (static_cast<float>(i / 20) - 9.5f) * 25});
            auto* c = v->AddComponent<Collider>();
            c->isTrigger = true;
            c->size = {8, 1, 8};
            v->AddComponent<StayCounter>();
        }
        // Four of them (a stop, a speed zone, a weather zone, a save point) overlap the bus.
        for (int i = 0; i < 4; ++i) engine.objects()[static_cast<std::size_t>(i)]->SetPosition(
            {static_cast<float>(i % 2) * 3.0f - 1.5f, 0, static_cast<float>(i / 2) * 6.0f - 3.0f});

        GameObject* bus = engine.CreateObject("Bus");
        bus->tag = "Bus";
        bus->SetLayer(9);
        auto* rb = bus->AddComponent<Rigidbody>();
        rb->mass = 12000;
        for (float z : {-4.0f, 0.0f, 4.0f}) {
            auto* c = bus->AddComponent<Collider>();
            c->size = {2.5f, 3, 4};
            c->offset = {0, 0, z};
        }
        auto* busDriver = bus->AddComponent<CircleDriver>();
        busDriver->speed = 0.5f;  // creeping about inside its volumes
        busDriver->turnRate = 10;

        for (int i = 0; i < 60; ++i) {
            GameObject* car = engine.CreateObject("Car" + std::to_string(i));
            car->SetLayer(10);
            car->SetPosition({(static_cast<float>(i % 10) - 4.5f) * 45, 0, (static_cast<float>(i / 10) - 2.5f) * 70});
            car->SetEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
            car->AddComponent<Rigidbody>()->mass = 1200;
            auto* c = car->AddComponent<Collider>();
            c->size = {2, 1.5f, 4.5f};
            auto* d = car->AddComponent<CircleDriver>();
            d->speed = 8 + static_cast<float>(i % 5);
            d->turnRate = 20 + static_cast<float>(i % 3) * 5;
        }
        engine.FlushCreated();
    }
    void Frame() { engine.Frame(Time::fixedDeltaTime); }
};

void BM_PhysicsStepBusyLevel(benchmark::State& state) {
    std::uint64_t setupNew0 = gNewCalls.load();
    std::uint64_t setupMalloc0 = gMallocCalls.load();
    BusyLevel level;
    for (int i = 0; i < 1000; ++i) level.Frame();  // every car has crossed volumes: buffers at size
    // Shown so that a zero below is seen to come from working counters.
    state.counters["setup_new"] = static_cast<double>(gNewCalls.load() - setupNew0);
    state.counters["setup_malloc"] = static_cast<double>(gMallocCalls.load() - setupMalloc0);
    std::uint64_t steps0 = level.engine.time().physicsStepCount;
    std::uint64_t stays0 = StayCounter::stays;
    std::uint64_t new0 = gNewCalls.load();
    std::uint64_t malloc0 = gMallocCalls.load();
    for (auto _ : state) level.Frame();
    std::uint64_t newCalls = gNewCalls.load() - new0;
    std::uint64_t mallocCalls = gMallocCalls.load() - malloc0;
    double steps = static_cast<double>(level.engine.time().physicsStepCount - steps0);
    if (steps <= 0) return;
    state.counters["steps_per_iter"] = steps / static_cast<double>(state.iterations());
    state.counters["new_per_step"] = static_cast<double>(newCalls) / steps;
    state.counters["malloc_per_step"] = static_cast<double>(mallocCalls) / steps;
    state.counters["stays_per_step"] = static_cast<double>(StayCounter::stays - stays0) / steps;
    state.counters["touching_pairs"] = static_cast<double>(level.world.touchingPairCount());
}
BENCHMARK(BM_PhysicsStepBusyLevel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- the same scene on bare Box2D ---------------------------------------------------------

// Touching (sensor, other) pairs kept sorted from begin/end, as a game would keep them.
class BarePairs final : public b2ContactListener {
public:
    struct Pair {
        std::uint64_t key;
        StayCounter* counter;
    };
    std::vector<Pair> pairs;
    BarePairs() { pairs.reserve(256); }
    static std::uint64_t Key(b2Contact* c) {
        auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(c->GetFixtureA()));
        auto b = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(c->GetFixtureB()));
        return a * 31 + b;
    }
    void BeginContact(b2Contact* c) override {
        b2Fixture* sensor = c->GetFixtureA()->IsSensor() ? c->GetFixtureA() : c->GetFixtureB();
        if (!sensor->IsSensor()) return;
        Pair p{Key(c), reinterpret_cast<StayCounter*>(sensor->GetUserData().pointer)};
        auto it = std::lower_bound(pairs.begin(), pairs.end(), p.key, [](const Pair& q, std::uint64_t k) { return q.key < k; });
        pairs.insert(it, p);
    }
    void EndContact(b2Contact* c) override {
        if (!c->GetFixtureA()->IsSensor() && !c->GetFixtureB()->IsSensor()) return;
        std::uint64_t key = Key(c);
        auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const Pair& q, std::uint64_t k) { return q.key < k; });
        if (it != pairs.end() && it->key == key) pairs.erase(it);
    }
};

struct BareBusyLevel {
    struct Driver {
        b2Body* body;
        float speed, turnRate;
    };
    BarePairs pairs;
    b2World world{b2Vec2(0, 0)};
    std::vector<StayCounter> counters{400};
    std::vector<Driver> drivers;

    static b2Body* Dynamic(b2World& w, float x, float y, float angle) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(x, y);
        def.angle = angle;
        return w.CreateBody(&def);
    }
    static void SetMass(b2Body* body, float mass) {
        b2MassData md;
        body->GetMassData(&md);
        float scale = mass / md.mass;
        md.I = (md.I - md.mass * b2Dot(md.center, md.center)) * scale + mass * b2Dot(md.center, md.center);
        md.mass = mass;
        body->SetMassData(&md);
    }

    BareBusyLevel() {
        world.SetAllowSleeping(false);
        world.SetContactListener(&pairs);
        b2BodyDef groundDef;
        b2Body* ground = world.CreateBody(&groundDef);
        for (int i = 0; i < 400; ++i) {
            float x = (static_cast<float>(i % 20) - 9.5f) * 25, y = (static_cast<float>(i / 20) - 9.5f) * 25;
            if (i < 4) x = static_cast<float>(i % 2) * 3.0f - 1.5f, y = static_cast<float>(i / 2) * 6.0f - 3.0f;
            b2PolygonShape box;
            box.SetAsBox(4, 4, b2Vec2(x, y), 0);
            b2FixtureDef def;
            def.shape = &box;
            def.isSensor = true;
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(&counters[static_cast<std::size_t>(i)]);
            ground->CreateFixture(&def);
        }
        drivers.reserve(61);
        b2Body* bus = Dynamic(world, 0, 0, 0);
        for (float z : {-4.0f, 0.0f, 4.0f}) {
            b2PolygonShape box;
            box.SetAsBox(1.25f, 2, b2Vec2(0, z), 0);
            bus->CreateFixture(&box, 1)->SetFriction(0.6f);
        }
        SetMass(bus, 12000);
        drivers.push_back({bus, 0.5f, 10});
        for (int i = 0; i < 60; ++i) {
            b2Body* car = Dynamic(world, (static_cast<float>(i % 10) - 4.5f) * 45, (static_cast<float>(i / 10) - 2.5f) * 70,
                                  -static_cast<float>(i * 37 % 360) * kDeg2Rad);
            b2PolygonShape box;
            box.SetAsBox(1, 2.25f);
            car->CreateFixture(&box, 1)->SetFriction(0.6f);
            SetMass(car, 1200);
            drivers.push_back({car, 8 + static_cast<float>(i % 5), 20 + static_cast<float>(i % 3) * 5});
        }
    }
    void Step() {
        for (const Driver& d : drivers) {
            float a = d.body->GetAngle();
            d.body->SetLinearVelocity(b2Vec2(-std::sin(a) * d.speed, std::cos(a) * d.speed));
            d.body->SetAngularVelocity(-d.turnRate * kDeg2Rad);
        }
        world.Step(static_cast<float>(Time::fixedDeltaTime), PhysicsWorld::kVelocityIterations,
                   PhysicsWorld::kPositionIterations);
        for (const BarePairs::Pair& p : pairs.pairs) p.counter->Count();
    }
};

void BM_BareBox2DBusyLevel(benchmark::State& state) {
    BareBusyLevel level;
    for (int i = 0; i < 1000; ++i) level.Step();
    std::uint64_t stays0 = StayCounter::stays;
    std::uint64_t steps = 0;
    for (auto _ : state) {
        level.Step();
        ++steps;
    }
    state.counters["stays_per_step"] = static_cast<double>(StayCounter::stays - stays0) / static_cast<double>(steps);
    state.counters["touching_pairs"] = static_cast<double>(level.pairs.pairs.size());
}
BENCHMARK(BM_BareBox2DBusyLevel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Both scenes stepped in turn, each step timed, so a busy machine slows both alike: the medians
// of the two and their ratio, the engine's step over bare Box2D's.
void BM_BusyLevelEngineOverBareBox2D(benchmark::State& state) {
    BusyLevel level;
    BareBusyLevel bare;
    for (int i = 0; i < 1000; ++i) {
        level.Frame();
        bare.Step();
    }
    std::vector<double> engineUs, bareUs;
    engineUs.reserve(1 << 16);
    bareUs.reserve(1 << 16);
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        level.Frame();
        const auto t1 = Clock::now();
        bare.Step();
        const auto t2 = Clock::now();
        if (engineUs.size() < engineUs.capacity()) {
            engineUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            bareUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        }
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    if (engineUs.empty()) return;
    const double e = median(engineUs), b = median(bareUs);
    state.counters["engine_us"] = e;
    state.counters["bare_us"] = b;
    state.counters["engine_over_bare"] = e / b;
}
BENCHMARK(BM_BusyLevelEngineOverBareBox2D)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
