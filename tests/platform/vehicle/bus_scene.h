// A tiny driving scene for vehicle tests: an engine with a physics world and one 12 m bus on
// an open road, stepped one physics step per frame.
#pragma once
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"

namespace bus::test {

class BusTest : public EngineTest {
protected:
    PhysicsWorld world{engine};
    GameObject* bus = nullptr;
    VehicleController* vc = nullptr;
    Rigidbody* rb = nullptr;

    BusTest() {
        VehicleController::ResetRules();
        VehicleInputSettings::Reset();
        VehicleSceneManager::Reset();
        bus = engine.CreateObject("Bus");
        bus->tag = "Bus";
        rb = bus->AddComponent<Rigidbody>();
        auto* shape = bus->AddComponent<Collider>();
        shape->size = {2.55f, 1, 12};
        vc = bus->AddComponent<VehicleController>();
        vc->fuelEnabled = false;
        engine.FlushCreated();
    }
    ~BusTest() override {
        VehicleController::ResetRules();
        VehicleSceneManager::Reset();
    }

    void Steps(int n) { Frames(n, Time::fixedDeltaTime); }
    double Now() const { return engine.time().gameTime; }
    // Steps until pred holds or maxSeconds pass; returns the seconds it took (or maxSeconds).
    template <class P>
    double StepUntil(P pred, double maxSeconds) {
        double start = Now();
        while (!pred() && Now() - start < maxSeconds) Steps(1);
        return Now() - start;
    }
    // Drives straight at full throttle until speed km/h.
    double Accelerate(float kmh, double maxSeconds = 90) {
        vc->throttleInput = 1;
        vc->brakeInput = 0;
        return StepUntil([&] { return vc->speedKmh >= kmh; }, maxSeconds);
    }
    // Sets the bus rolling straight ahead at kmh in a gear that suits the speed.
    void Launch(float kmh) {
        rb->SetVelocity(bus->forward() * (kmh / 3.6f));
        Steps(1);
    }
};

}  // namespace bus::test
