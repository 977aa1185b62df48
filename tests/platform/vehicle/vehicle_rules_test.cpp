// The game's rules inside the vehicle: hard-brake and crash reports, the handbrake and cruise
// rules, and when they are (not) asked.
#include <gtest/gtest.h>

#include <vector>

#include "bus_scene.h"

namespace bus::test {
namespace {

class VehicleRulesTest : public BusTest {
protected:
    int hardBrakes = 0;
    int releases = 0;
    std::vector<Collision> crashes;
    std::vector<float> crashSpeeds;

    VehicleRulesTest() {
        VehicleRules& r = VehicleController::Rules();
        r.hardBrake = [this](VehicleController&) { ++hardBrakes; };
        r.brakeReleased = [this](VehicleController&) { ++releases; };
        r.crash = [this](VehicleController& v, const Collision& c) {
            crashes.push_back(c);
            crashSpeeds.push_back(v.speedKmh);
        };
    }
    // Rolling straight ahead at kmh (the body set to it, the engine pulling in a fitting gear).
    void Rolling(float kmh) {
        vc->throttleInput = 0;
        vc->brakeInput = 0;
        rb->SetVelocity(bus->forward() * (kmh / 3.6f));
        Steps(1);
    }
};

struct HardBrakeCase {
    float kmh;
    float brake;
    bool reverse;
    bool reported;
};

TEST_F(VehicleRulesTest, HardBrakeReportNeedsFullBrakeForwardAboveSixty) {
    const std::vector<HardBrakeCase> cases = {
        {70, 1.0f, false, true},  {70, 0.97f, false, true}, {70, 0.96f, false, false},
        {60, 1.0f, false, false}, {62, 1.0f, false, true},  {70, 1.0f, true, false},
    };
    for (const HardBrakeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kmh << " km/h brake " << c.brake << (c.reverse ? " reversing" : ""));
        Advance(2.5);  // any lockout from the case before has run out
        hardBrakes = 0;
        rb->SetVelocity(bus->forward() * ((c.reverse ? -c.kmh : c.kmh) / 3.6f));
        Steps(1);
        std::size_t mark = engine.log().total();
        vc->brakeInput = c.brake;
        Steps(1);
        EXPECT_EQ(hardBrakes, c.reported ? 1 : 0);
        EXPECT_EQ(engine.log().Contains("isBreak", mark), c.reported);
        vc->brakeInput = 0;
        rb->SetVelocity({});
        Steps(1);
    }
}

TEST_F(VehicleRulesTest, HardBrakeLockoutLastsTwoSecondsAndReleaseIsReported) {
    Rolling(80);
    vc->brakeInput = 1;
    Steps(1);
    EXPECT_EQ(hardBrakes, 1);
    EXPECT_TRUE(vc->hardBrakeLockout());
    EXPECT_TRUE(engine.log().Contains("isBreak"));
    vc->brakeInput = 0;
    releases = 0;
    Steps(1);
    EXPECT_EQ(releases, 1);
    vc->brakeInput = 0.5f;  // part braking: neither report nor release
    Steps(1);
    EXPECT_EQ(releases, 1);

    Rolling(80);
    vc->brakeInput = 1;
    Steps(10);
    EXPECT_EQ(hardBrakes, 1);  // still locked out
    Advance(2.1);
    Rolling(80);
    vc->brakeInput = 1;
    Steps(1);
    EXPECT_EQ(hardBrakes, 2);
}

TEST_F(VehicleRulesTest, CrashReportsImpactsAtOrAboveTheMinimumForce) {
    GameObject* wall = engine.CreateObject("Wall");
    wall->SetPosition({0, 0, 40});
    wall->AddComponent<Collider>()->size = {30, 1, 1};
    engine.FlushCreated();
    vc->minCollisionForce = 4;

    rb->Teleport({0, 0, 32}, 0);  // creeps into it at walking pace: a touch, not a crash
    rb->SetVelocity({0, 0, 1.0f});
    Advance(3);
    EXPECT_TRUE(crashes.empty());
    EXPECT_EQ(vc->crashCount(), 0);

    rb->Teleport({0, 0, 0}, 0);
    rb->SetVelocity({0, 0, 50 / 3.6f});
    Advance(3);
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_GE(crashes[0].contactCount, 1);
    EXPECT_GE(crashes[0].relativeSpeed, 4.0f);
    EXPECT_GT(crashSpeeds[0], 40.0f);  // the speed at impact, for the game's 40 km/h test
    EXPECT_EQ(vc->crashCount(), 1);
}

TEST_F(VehicleRulesTest, HandbrakeAndCruiseRulesRunEachInputStepWhileThePlayerDrives) {
    int handbrakeCalls = 0;
    VehicleRules& r = VehicleController::Rules();
    bool pulled = true;
    r.handbrake = [&](VehicleController& v) {
        ++handbrakeCalls;
        v.handbrakeInput = pulled ? 1.0f : 0.0f;
    };
    r.cruise = [](VehicleController& v) {
        if (v.throttleInput <= 0) v.throttleInput = 0.5f;  // hold half throttle
        v.topSpeed = 30;
    };
    Steps(50);
    EXPECT_EQ(handbrakeCalls, 50);
    EXPECT_LT(vc->speedKmh, 0.01f);  // half throttle against the handbrake
    pulled = false;
    Advance(30);
    EXPECT_GT(vc->speedKmh, 25.0f);  // the cruise rule's throttle drives it
    EXPECT_LE(vc->speedKmh, 30.0f);

    // A script at the wheel, or control taken away: the rules are not asked.
    vc->externalController = true;
    int calls = handbrakeCalls;
    Steps(10);
    vc->externalController = false;
    vc->controlEnabled = false;
    Steps(10);
    EXPECT_EQ(handbrakeCalls, calls);
}

TEST_F(VehicleRulesTest, WithoutControlTheBusIgnoresItsInputsAndWithNoRulesNothingIsCalled) {
    VehicleController::ResetRules();
    vc->controlEnabled = false;
    vc->throttleInput = 1;
    Advance(3);
    EXPECT_LT(vc->speedKmh, 0.01f);
    vc->controlEnabled = true;
    Advance(3);
    EXPECT_GT(vc->speedKmh, 5.0f);
    Rolling(80);  // a hard brake with no rule set: the vehicle's own part still runs
    vc->brakeInput = 1;
    Steps(1);
    EXPECT_TRUE(vc->hardBrakeLockout());
    vc->brakeInput = 0;
    Steps(1);
}

TEST_F(VehicleRulesTest, StoppedEngineGivesNoDrive) {
    vc->StopEngine();
    vc->throttleInput = 1;
    Advance(3);
    EXPECT_EQ(vc->rpm, 0.0f);
    EXPECT_LT(vc->speedKmh, 0.01f);
    vc->StartEngine();
    Advance(3);
    EXPECT_GT(vc->speedKmh, 5.0f);
}

}  // namespace
}  // namespace bus::test
