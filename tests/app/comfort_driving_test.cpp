// The built-in driver's braking: a full stop from a fast road keeps below the hard-brake report.
#include <gtest/gtest.h>

#include "app/autopilot/comfort_driving.h"
#include "platform/vehicle/bus_scene.h"

namespace bus::test {
namespace {

class ComfortDriving : public BusTest {};

TEST_F(ComfortDriving, StoppingFromEightyReportsNoHardBrake) {
    int hardBrakes = 0;
    VehicleController::Rules().hardBrake = [&](VehicleController&) { ++hardBrakes; };
    Launch(80);
    vc->throttleInput = 0;
    const double took = StepUntil(
        [&] {
            vc->brakeInput = ComfortBrake(*vc, 1.0f);
            return vc->speedKmh < 1;
        },
        20);
    EXPECT_EQ(hardBrakes, 0);
    EXPECT_LT(took, 8) << "still a brisk stop";
    EXPECT_EQ(ComfortBrake(*vc, 1.0f), 1.0f) << "at a standstill the pedal goes down";
}

}  // namespace
}  // namespace bus::test
