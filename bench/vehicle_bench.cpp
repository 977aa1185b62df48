// The bus's cost per physics step: the vehicle's input step with its tyre model (called alone,
// as the frame loop calls it before the world step), the pure chassis solve, and a whole physics
// step with the Box2D world. Each counts heap allocations in the timed loop through a global
// operator new, and fails if a steady step allocates.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/chassis_model.h"
#include "platform/vehicle/vehicle_controller.h"


namespace {

using namespace bus;

// One bus on an open road with every rule set, rolling at 50 km/h in a turn with ABS and ESP on.
struct Scene {
    Engine engine;
    PhysicsWorld world{engine};
    GameObject* bus = nullptr;
    VehicleController* vc = nullptr;
    Rigidbody* rb = nullptr;
    int reports = 0;

    Scene() {
        bus = engine.CreateObject("Bus");
        rb = bus->AddComponent<Rigidbody>();
        bus->AddComponent<Collider>()->size = {2.55f, 1, 12};
        vc = bus->AddComponent<VehicleController>();
        engine.FlushCreated();
        VehicleRules& r = VehicleController::Rules();
        r.handbrake = [](VehicleController& v) { v.handbrakeInput = 0; };
        r.cruise = [](VehicleController&) {};
        r.hardBrake = [this](VehicleController&) { ++reports; };
        r.brakeReleased = [](VehicleController&) {};
        r.emptyTank = [this](VehicleController&) { ++reports; };
        r.overturned = [this](VehicleController&) { ++reports; };
        vc->abs = true;
        vc->esp = true;
        vc->fuelCapacity = vc->fuelLevel = 1e9f;
        vc->throttleInput = 0.6f;
        vc->steerInput = 0.3f;
        rb->SetVelocity({0, 0, 50 / 3.6f});
        for (int i = 0; i < 200; ++i) engine.Frame(Time::fixedDeltaTime);  // warm: gears, sequences, lists
    }
    ~Scene() { VehicleController::ResetRules(); }
};

void Check(benchmark::State& state, long allocations) {
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (allocations != 0) state.SkipWithError("a steady step allocated");
}

void BM_VehicleInputStep(benchmark::State& state) {
    Scene s;
    long before = bench_alloc::count.load();
    for (auto _ : state) {
        s.vc->OnPhysicsStep();
        benchmark::DoNotOptimize(s.vc->rpm);
    }
    Check(state, bench_alloc::count.load() - before);
}
BENCHMARK(BM_VehicleInputStep);

void BM_ChassisSolve(benchmark::State& state) {
    ChassisFigures f;
    ChassisState st;
    st.forwardSpeed = 14;
    st.lateralSpeed = 0.4f;
    st.yawRate = 0.3f;
    st.steerAngle = 0.2f;
    ChassisControls c;
    c.drive = 8000;
    c.abs = true;
    long before = bench_alloc::count.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(st);
        ChassisForces out = SolveChassis(f, st, c);
        benchmark::DoNotOptimize(out);
    }
    Check(state, bench_alloc::count.load() - before);
}
BENCHMARK(BM_ChassisSolve);

// A whole frame of one physics step: the bus's step, Box2D, pose write-back, events, its frame.
void BM_BusPhysicsFrame(benchmark::State& state) {
    Scene s;
    long before = bench_alloc::count.load();
    for (auto _ : state) {
        s.engine.Frame(Time::fixedDeltaTime);
        if (s.bus->position().z > 5000 || s.vc->speedKmh < 20) {  // keep it driving, out of the timing
            state.PauseTiming();
            s.rb->Teleport({0, 0, 0}, 0);
            s.rb->SetVelocity({0, 0, 50 / 3.6f});
            state.ResumeTiming();
        }
    }
    Check(state, bench_alloc::count.load() - before);
}
BENCHMARK(BM_BusPhysicsFrame);

}  // namespace

BENCHMARK_MAIN();
