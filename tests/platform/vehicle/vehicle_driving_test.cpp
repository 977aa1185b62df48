// How the 12 t bus drives: pulling away, top speed, brakes with and without ABS, understeer,
// stability control and tipping over in a hard, fast turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bus_scene.h"
#include "platform/vehicle/overturn_watch.h"

namespace bus::test {
namespace {

float Lean(float roll) { return roll > 180 ? roll - 360 : roll; }  // signed degrees

float TurnedBy(float from, float to) {
    float d = WrapDegrees(to - from);
    return d > 180 ? d - 360 : d;
}

class VehicleDrivingTest : public BusTest {
protected:
    // Brakes fully from 60 km/h with the wheel held at `steer`; returns the heading change.
    float BrakeFrom60(bool abs, float steer, double* seconds = nullptr, bool* locked = nullptr) {
        vc->abs = abs;
        Accelerate(60);
        float heading = bus->heading();
        vc->throttleInput = 0;
        vc->brakeInput = 1;
        vc->steerInput = steer;
        bool anyLock = false;
        double t = StepUntil([&] {
            anyLock = anyLock || vc->wheelsLocked();
            return vc->speedKmh < 0.5f;
        }, 20);
        if (seconds) *seconds = t;
        if (locked) *locked = anyLock;
        return TurnedBy(heading, bus->heading());
    }
};

TEST_F(VehicleDrivingTest, ReachesNinetyInAboutHalfAMinute) {
    double t = Accelerate(90, 60);
    EXPECT_GE(t, 20.0);
    EXPECT_LE(t, 40.0);
    EXPECT_GE(vc->gear, 4);
    EXPECT_NEAR(bus->heading(), 0.0f, 0.01f);  // straight ahead, no drift
}

TEST_F(VehicleDrivingTest, TopSpeedIsNeverExceeded) {
    vc->throttleInput = 1;
    float highest = 0;
    for (int i = 0; i < 60 * 50; ++i) {  // a minute of full throttle
        Steps(1);
        highest = std::max(highest, vc->speedKmh);
    }
    EXPECT_LE(highest, vc->topSpeed);
    EXPECT_GT(highest, vc->topSpeed - 2);  // and the bus does get there

    // A lower cap (the cruise rule writes one) brings the bus down to it and holds it there.
    vc->topSpeed = 57;
    Advance(3);
    highest = 0;
    for (int i = 0; i < 500; ++i) {
        Steps(1);
        highest = std::max(highest, vc->speedKmh);
    }
    EXPECT_LE(highest, 57.0f);
    EXPECT_GT(highest, 56.0f);
}

TEST_F(VehicleDrivingTest, CapOfZeroKeepsTheBusStandingUnderThrottle) {
    vc->topSpeed = 0;
    vc->throttleInput = 0.5f;
    Advance(5);
    EXPECT_LT(vc->speedKmh, 0.01f);
}

TEST_F(VehicleDrivingTest, BrakesFromSixtyInUnderFourSecondsWithAndWithoutAbs) {
    for (bool abs : {true, false}) {
        SCOPED_TRACE(abs ? "ABS" : "no ABS");
        rb->SetVelocity({});
        Steps(2);
        double t = 0;
        BrakeFrom60(abs, 0, &t);
        EXPECT_LT(t, 4.0);
        EXPECT_GT(t, 1.5);  // a bus, not a sports car
        vc->brakeInput = 0;
    }
}

TEST_F(VehicleDrivingTest, AbsKeepsSteeringUnderFullBrakingLockedWheelsSlideStraight) {
    bool lockedWithAbs = true;
    float withAbs = BrakeFrom60(true, 0.6f, nullptr, &lockedWithAbs);
    vc->brakeInput = 0;
    vc->steerInput = 0;
    rb->Teleport({0, 0, 0}, 0);
    rb->SetAngularVelocity(0);
    Steps(20);
    bool lockedWithout = false;
    float without = BrakeFrom60(false, 0.6f, nullptr, &lockedWithout);
    EXPECT_FALSE(lockedWithAbs);
    EXPECT_TRUE(lockedWithout);
    EXPECT_GT(withAbs, 10.0f);            // turns right while it stops
    EXPECT_LT(std::fabs(without), 2.0f);  // goes straight on
}

TEST_F(VehicleDrivingTest, UndersteersWhenPushed) {
    Accelerate(50);
    vc->throttleInput = 0.5f;
    vc->steerInput = 1;
    Advance(2);
    // The path is much wider than the front wheels point: the front tyres have run out of grip.
    float speed = std::max(1.0f, vc->speedKmh / 3.6f);
    float curvature = rb->angularVelocity() * kDeg2Rad / speed;
    float pointed = std::tan(vc->steerAngle() * kDeg2Rad) / vc->wheelbase;
    EXPECT_GT(curvature, 0.0f);
    EXPECT_LT(curvature, 0.75f * pointed);
    EXPECT_LT(Lean(vc->roll), 60.0f);

    // Gently, it follows the wheels.
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
    vc->steerInput = 0;
    Steps(100);
    Accelerate(20);
    vc->throttleInput = 0.2f;
    vc->steerInput = 0.1f;
    Advance(3);
    speed = vc->speedKmh / 3.6f;
    curvature = rb->angularVelocity() * kDeg2Rad / speed;
    pointed = std::tan(vc->steerAngle() * kDeg2Rad) / vc->wheelbase;
    EXPECT_NEAR(curvature, pointed, 0.25f * pointed);
}

TEST_F(VehicleDrivingTest, LeansOutOfATurnAndTipsOverOnlyInAHardFastOne) {
    Accelerate(40);
    vc->throttleInput = 0.4f;
    vc->steerInput = 1;  // full lock to the right
    float most = 0;
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        most = std::max(most, Lean(vc->roll));
    }
    EXPECT_GT(most, 2.0f);   // leans left, out of the right-hand turn
    EXPECT_LT(most, 10.0f);  // and stays on its wheels
    vc->steerInput = 0;
    Advance(3);
    EXPECT_LT(std::fabs(Lean(vc->roll)), 1.0f);

    rb->Teleport({0, 0, 0}, 0);
    rb->SetAngularVelocity(0);
    rb->SetVelocity({});
    Steps(20);
    Accelerate(75);
    vc->throttleInput = 0.4f;
    vc->steerInput = -1;  // full lock to the left at 75 km/h
    Advance(6);
    EXPECT_LT(Lean(vc->roll), -60.0f);
    EXPECT_TRUE(OverturnWatch::Overturned(vc->roll));
}

TEST_F(VehicleDrivingTest, StabilityControlDampsTheYawAfterASwerve) {
    // A swerve at 70 km/h, right then left, then the wheel let go: how much yaw is left over.
    auto swerve = [&](bool esp) {
        rb->Teleport({0, 0, 0}, 0);
        rb->SetAngularVelocity(0);
        rb->SetVelocity({});
        vc->roll = 0;
        vc->steerInput = 0;
        vc->esp = esp;
        vc->abs = true;
        Steps(20);
        Accelerate(70);
        vc->throttleInput = 0.3f;
        float leftOver = 0;
        bool active = false;
        for (int i = 0; i < 250; ++i) {
            vc->steerInput = i < 40 ? 0.6f : (i < 80 ? -0.6f : 0.0f);
            Steps(1);
            if (i > 80) leftOver += std::fabs(rb->angularVelocity()) * 0.02f;
            active = active || vc->stabilityActive();
        }
        EXPECT_EQ(active, esp);
        return leftOver;  // degrees turned after the swerve, counted unsigned
    };
    float without = swerve(false);
    float with = swerve(true);
    EXPECT_LT(with, 0.85f * without);
}

}  // namespace
}  // namespace bus::test

namespace bus::test {
namespace {

// A gentle throttle from rest moves the bus: an undriven axle only rolls, it does not anchor.
TEST_F(VehicleDrivingTest, HalfThrottlePullsAwayFromRest) {
    vc->throttleInput = 0.5f;
    Advance(5);
    EXPECT_GT(vc->speedKmh, 10.0f);
}

}  // namespace
}  // namespace bus::test
