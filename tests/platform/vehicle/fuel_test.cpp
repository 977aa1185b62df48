// Fuel: the burn per physics step, the empty-tank report on every step at zero, and no reports
// while the game's time stands still.
#include <gtest/gtest.h>

#include "bus_scene.h"
#include "platform/vehicle/fuel_tank.h"

namespace bus::test {
namespace {

TEST(FuelBurn, TakesRpmOver10000TimesRateTimesStepAndStaysInTheTank) {
    EXPECT_FLOAT_EQ(FuelTank::Burn(50, 100, 5000, 0.2f, 0.02f), 50 - 0.5f * 0.2f * 0.02f);
    EXPECT_FLOAT_EQ(FuelTank::Burn(50, 100, 0, 0.2f, 0.02f), 50);        // engine off burns nothing
    EXPECT_FLOAT_EQ(FuelTank::Burn(0.0001f, 100, 8000, 1, 0.02f), 0);    // runs dry, not below
    EXPECT_FLOAT_EQ(FuelTank::Burn(90, 40, 800, 0.2f, 0.02f), 40);       // overfilled: cut to capacity
}

class FuelTest : public BusTest {
protected:
    int empties = 0;
    FuelTest() {
        vc->fuelEnabled = true;
        VehicleController::Rules().emptyTank = [this](VehicleController&) { ++empties; };
    }
};

TEST_F(FuelTest, BurnsEachPhysicsStepAtTheEngineSpeed) {
    vc->fuelLevel = 2;  // small, so 200 float subtractions keep their precision
    vc->fuelRate = 0.5f;
    Steps(1);
    ASSERT_FLOAT_EQ(vc->rpm, vc->engineModel.idleRpm);  // standing, idling
    float start = vc->fuelLevel;
    Steps(200);
    EXPECT_NEAR(start - vc->fuelLevel, 200 * (800.0f / 10000) * 0.5f * 0.02f, 1e-4f);
    EXPECT_EQ(empties, 0);

    // Revving harder burns more per step.
    vc->neutral = true;
    vc->throttleInput = 1;
    Steps(100);
    float revved = vc->rpm;
    float before = vc->fuelLevel;
    Steps(1);
    EXPECT_GT(revved, 5000.0f);
    EXPECT_NEAR(before - vc->fuelLevel, (vc->rpm / 10000) * 0.5f * 0.02f, 1e-5f);
}

TEST_F(FuelTest, EmptyTankStopsTheEngineAndReportsEveryStepUntilTimeStops) {
    vc->fuelLevel = 0.0005f;
    vc->fuelRate = 1;
    Steps(1);
    EXPECT_EQ(vc->fuelLevel, 0.0f);
    EXPECT_FALSE(vc->engineRunning);
    EXPECT_EQ(empties, 1);
    Steps(9);
    EXPECT_EQ(empties, 10);  // again on each step while the tank stays empty

    // The low-fuel panel stops time: no physics steps, so no reports, however many frames pass.
    engine.time().timeScale = 0;
    Frames(120);
    EXPECT_EQ(empties, 10);
    engine.time().timeScale = 1;
    Steps(3);
    EXPECT_EQ(empties, 13);

    // A dry engine does not start; with fuel in it does, and the reports stop.
    vc->StartEngine();
    EXPECT_FALSE(vc->engineRunning);
    vc->fuelLevel += 50;
    Steps(1);
    EXPECT_EQ(empties, 13);
    EXPECT_FALSE(vc->engineRunning);  // emergency fuel leaves the engine off until started
    vc->StartEngine();
    EXPECT_TRUE(vc->engineRunning);
}

TEST_F(FuelTest, FuelAboveCapacityIsCutBackAtTheNextStep) {
    vc->fuelCapacity = 40;
    vc->fuelLevel = 0 + 50;  // emergency fuel into a small tank
    vc->StopEngine();
    Steps(1);
    EXPECT_FLOAT_EQ(vc->fuelLevel, 40);
}

TEST_F(FuelTest, DisabledFuelNeitherBurnsNorReports) {
    vc->fuelEnabled = false;
    vc->fuelLevel = 0;
    vc->throttleInput = 1;
    Steps(50);
    EXPECT_EQ(vc->fuelLevel, 0.0f);
    EXPECT_EQ(empties, 0);
    EXPECT_TRUE(vc->engineRunning);
    EXPECT_GT(vc->speedKmh, 1.0f);
}

}  // namespace
}  // namespace bus::test
