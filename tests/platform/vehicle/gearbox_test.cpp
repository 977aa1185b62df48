// The gearbox: ratios, the automatic box's choice of gear, and the ChangeGear sequence on a bus.
#include <gtest/gtest.h>

#include <vector>

#include "bus_scene.h"
#include "platform/core/op_key.h"
#include "platform/vehicle/gearbox.h"

namespace bus::test {
namespace {

TEST(GearboxRatios, StepGeometricallyFromFirstToTopAndClampOddGears) {
    GearboxFigures g;  // 6 gears, 5.2 down to 1.0
    EXPECT_FLOAT_EQ(Gearbox::Ratio(g, 0), 5.2f);
    EXPECT_NEAR(Gearbox::Ratio(g, 5), 1.0f, 1e-5f);
    for (int i = 1; i < 6; ++i)
        EXPECT_NEAR(Gearbox::Ratio(g, i) / Gearbox::Ratio(g, i - 1), Gearbox::Ratio(g, 1) / Gearbox::Ratio(g, 0), 1e-4f);
    EXPECT_FLOAT_EQ(Gearbox::Ratio(g, -1), g.reverseRatio);
    // A gear index from anywhere (the store, a script) never leaves the box.
    EXPECT_EQ(Gearbox::ClampGear(9, 6), 5);
    EXPECT_EQ(Gearbox::ClampGear(-7, 6), -1);
    EXPECT_EQ(Gearbox::ClampGear(3, 0), 0);
    EXPECT_NEAR(Gearbox::Ratio(g, 40), 1.0f, 1e-5f);
    EXPECT_EQ(Gearbox::ClampGear(30, 40), GearboxFigures::kMaxGears - 1);
}

TEST(GearboxRatios, ExplicitRatiosTakePrecedenceGearByGear) {
    GearboxFigures g;
    g.gearCount = 3;
    g.ratios = {4.0f, 2.5f};  // a bus model's own list, its last entry left out
    EXPECT_FLOAT_EQ(Gearbox::Ratio(g, 0), 4.0f);
    EXPECT_FLOAT_EQ(Gearbox::Ratio(g, 1), 2.5f);
    EXPECT_NEAR(Gearbox::Ratio(g, 2), g.topRatio, 1e-5f);
}

struct ShiftCase {
    int gear;
    float rpm;
    int expected;
};

TEST(GearboxAutomatic, ShiftsAtTheRpmsItIsGiven) {
    GearboxFigures g;
    const float up = 5000;
    const float down = 3500;
    const std::vector<ShiftCase> cases = {
        {0, 5000, 1},   // at the shift-up rpm: up
        {0, 4999, 0},   // just below: stays
        {2, 3500, 1},   // at the shift-down rpm: down
        {2, 3501, 2},   // just above: stays
        {5, 6500, 5},   // top gear cannot go up
        {0, 900, 0},    // first gear cannot go down
        {-1, 6500, -1}, // reverse is never left by the automatic box
    };
    for (const ShiftCase& c : cases)
        EXPECT_EQ(Gearbox::AutomaticGear(g, c.gear, c.rpm, up, down), c.expected) << "gear " << c.gear << " rpm " << c.rpm;
}

TEST(GearboxAutomatic, DoesNotShiftDownIntoAGearThatWouldRevPastShiftUp) {
    GearboxFigures g;
    g.gearCount = 3;  // wide steps: 5.2, 2.28, 1.0
    float step = Gearbox::Ratio(g, 1) / Gearbox::Ratio(g, 2);
    // 2400 rpm in third would be 2400 * 2.28 = 5470 in second: past a 5000 shift-up, so it stays.
    EXPECT_EQ(Gearbox::AutomaticGear(g, 2, 2400, 5000, 3500), 2);
    EXPECT_EQ(Gearbox::AutomaticGear(g, 2, 4999 / step - 1, 5000, 3500), 1);
}

// Rpm and speed of the step in which a shift began.
struct Shift {
    float rpm;
    float kmh;
};

class GearboxBusTest : public BusTest {
protected:
    // Full throttle from rest for `seconds`; the shifts that began meanwhile.
    std::vector<Shift> ShiftsUnderFullThrottle(double seconds) {
        std::vector<Shift> shifts;
        vc->throttleInput = 1;
        bool changing = false;
        for (int i = 0; i < static_cast<int>(seconds / Time::fixedDeltaTime); ++i) {
            Steps(1);
            if (vc->gearChanging && !changing) shifts.push_back({vc->rpm, vc->speedKmh});
            changing = vc->gearChanging;
        }
        return shifts;
    }
};

TEST_F(GearboxBusTest, PullsAwayInFirstAndShiftsUpAtTheGivenRpm) {
    EXPECT_EQ(vc->gear, 0);
    std::vector<Shift> normal = ShiftsUnderFullThrottle(30);
    ASSERT_EQ(normal.size(), 5u);  // through all six gears
    EXPECT_EQ(vc->gear, 5);
    for (const Shift& s : normal) {
        EXPECT_GE(s.rpm, 5000);
        EXPECT_LT(s.rpm, 5000 + 100);  // one step's worth of revs past the point at most
    }
}

TEST_F(GearboxBusTest, ShiftPointsMoveTheShiftSpeeds) {
    vc->shiftUpRpm = 6000;
    vc->shiftDownRpm = 4000;
    std::vector<Shift> power = ShiftsUnderFullThrottle(8);
    ASSERT_FALSE(power.empty());
    EXPECT_GE(power[0].rpm, 6000);
    EXPECT_LT(power[0].rpm, 6000 + 100);
    // First gear held to 6000 rpm reaches about 6/5 of the speed it reaches at 5000.
    EXPECT_GT(power[0].kmh, 22.0f);
}

TEST_F(GearboxBusTest, ShiftsDownAtTheGivenRpmWhenSlowing) {
    Accelerate(70);
    vc->throttleInput = 0;
    Steps(100);  // let a last shift finish
    int topGear = vc->gear;
    ASSERT_GE(topGear, 3);
    vc->brakeInput = 0.1f;
    std::vector<float> downshiftRpms;
    int gearBefore = vc->gear;
    while (vc->speedKmh > 3) {
        Steps(1);
        if (vc->gearChanging && gearBefore == vc->gear && downshiftRpms.size() < 10) downshiftRpms.push_back(vc->rpm);
        if (!vc->gearChanging) gearBefore = vc->gear;
        while (vc->gearChanging) Steps(1);
    }
    EXPECT_EQ(vc->gear, 0);
    ASSERT_EQ(downshiftRpms.size(), static_cast<std::size_t>(topGear));  // one gear at a time
    EXPECT_LE(downshiftRpms[0], 3500);
    EXPECT_GT(downshiftRpms[0], 3500 - 50);  // from top gear, within a step of the point
    for (float r : downshiftRpms) EXPECT_LE(r, 3500);  // never above it
}

TEST_F(GearboxBusTest, ManualGearboxHoldsTheGearItIsGiven) {
    VehicleInputSettings::Instance().automaticGear = false;
    vc->throttleInput = 1;
    Steps(500);
    EXPECT_EQ(vc->gear, 0);
    EXPECT_GE(vc->rpm, vc->engineModel.maxRpm - 200);  // on the limiter
    float limiterKmh = vc->speedKmh;
    EXPECT_LT(limiterKmh, 30.0f);
    vc->ShiftUp();
    Steps(200);
    EXPECT_EQ(vc->gear, 1);
    EXPECT_GT(vc->speedKmh, limiterKmh + 5);
}

TEST_F(GearboxBusTest, ChangeGearRunsItsNamedSequenceWithNoDriveMeanwhile) {
    EXPECT_EQ(OperationName(OpKey::Of(&VehicleController::ChangeGearSequence)), "ChangeGear");
    VehicleInputSettings::Instance().automaticGear = false;
    Accelerate(15);
    vc->ChangeGear(1);
    EXPECT_TRUE(vc->gearChanging);
    EXPECT_TRUE(vc->IsSequenceRunning(&VehicleController::ChangeGearSequence));
    EXPECT_EQ(vc->gear, 0);
    double start = Now();
    Steps(1);  // the speed read in this step still carries the last driven step
    float before = vc->speedKmh;
    while (vc->gearChanging) {
        Steps(1);
        EXPECT_LE(vc->speedKmh, before + 1e-3f);  // full throttle, yet no torque reaches the wheels
    }
    EXPECT_NEAR(Now() - start, vc->gearShiftTime, 0.021);
    EXPECT_EQ(vc->gear, 1);
    Steps(10);
    EXPECT_GT(vc->speedKmh, before);
}

TEST_F(GearboxBusTest, ChangeGearClampsAnOutOfRangeIndexAndReverseDrivesBackwards) {
    VehicleInputSettings::Instance().automaticGear = false;
    vc->ChangeGear(42);
    Advance(1);
    EXPECT_EQ(vc->gear, vc->gearCount - 1);
    vc->ChangeGear(-3);
    Advance(1);
    EXPECT_EQ(vc->gear, -1);
    vc->throttleInput = 1;
    Advance(10);
    EXPECT_EQ(vc->direction, -1);
    EXPECT_LE(vc->speedKmh, vc->reverseTopSpeed);
    EXPECT_GT(vc->speedKmh, vc->reverseTopSpeed - 1);
}

TEST_F(GearboxBusTest, TwoPedalDrivingSelectsReverseWithTheBrakeAtAStandstill) {
    vc->semiAutomatic = false;
    vc->brakeInput = 1;
    Advance(1);
    EXPECT_EQ(vc->gear, -1);
    Advance(3);  // the brake pedal now backs the bus up
    EXPECT_EQ(vc->direction, -1);
    vc->brakeInput = 0;
    vc->throttleInput = 1;  // the throttle pedal brakes it, then selects drive
    Advance(6);
    EXPECT_GE(vc->gear, 0);
    EXPECT_EQ(vc->direction, 1);
}

}  // namespace
}  // namespace bus::test
