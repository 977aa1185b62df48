// Trigger enter / stay / leave as the stops, stations and parking count them.
#include <algorithm>
#include <gtest/gtest.h>

#include "physics_scene.h"

namespace bus::test {
namespace {

// A stop's fill ring: 0.005 per stay call, in single precision, capped at 1.
class FillRing : public Component {
public:
    float fill = 0;
    int calls = 0;
    std::uint64_t firstStep = 0, fullStep = 0;
    void OnTriggerStay(Collider&) override {
        if (calls++ == 0) firstStep = engine().time().physicsStepCount;
        fill = std::min(1.0f, fill + 0.005f);
        if (fill >= 1.0f && fullStep == 0) fullStep = engine().time().physicsStepCount;
    }
};

using TriggerStayTest = PhysicsTest;

struct StayCase {
    int colliders;
    int stepsToFill;  // physics steps from the first stay to a full ring, inclusive
};
void PrintTo(const StayCase& c, std::ostream* os) { *os << c.colliders << " colliders"; }


class TriggerStayCount : public PhysicsTest, public ::testing::WithParamInterface<StayCase> {};

TEST_P(TriggerStayCount, OneStayPerColliderPerStepAndTheRingFillsOnTime) {
    const StayCase c = GetParam();
    GameObject* stop = Volume("Stop", {0, 0, 0}, {10, 1, 10});
    auto* ring = stop->AddComponent<FillRing>();
    auto* stopProbe = stop->AddComponent<TriggerProbe>();
    std::vector<Vec3> parts;
    for (int i = 0; i < c.colliders; ++i) parts.push_back({0, 0, -2.0f + 2.0f * static_cast<float>(i)});
    GameObject* bus = Body("Bus", {0, 0, 0}, parts);
    auto* busProbe = bus->AddComponent<TriggerProbe>();

    Steps(1);
    EXPECT_EQ(stopProbe->enters, c.colliders);
    EXPECT_EQ(busProbe->enters, c.colliders);
    for (int step = 0; step < 5; ++step) {
        int before = stopProbe->stays;
        Steps(1);
        EXPECT_EQ(stopProbe->stays - before, c.colliders);
    }
    EXPECT_EQ(busProbe->stays, stopProbe->stays);

    Steps(300);
    ASSERT_NE(ring->fullStep, 0u);
    EXPECT_EQ(ring->fullStep - ring->firstStep + 1, static_cast<std::uint64_t>(c.stepsToFill));
    EXPECT_EQ(stopProbe->enters, c.colliders);
    EXPECT_EQ(stopProbe->leaves, 0);
}

INSTANTIATE_TEST_SUITE_P(Colliders, TriggerStayCount, ::testing::Values(StayCase{1, 201}, StayCase{3, 67}));

TEST_F(TriggerStayTest, TwoHundredSteps_LeaveTheRingJustShortOfFull) {
    // The ring compares in single precision: 200 additions of 0.005f stay below 1.
    GameObject* stop = Volume("Stop", {0, 0, 0}, {10, 1, 10});
    auto* ring = stop->AddComponent<FillRing>();
    Body("Bus", {0, 0, 0});
    Steps(200);
    EXPECT_EQ(ring->calls, 200);
    EXPECT_LT(ring->fill, 1.0f);
    Steps(1);
    EXPECT_GE(ring->fill, 1.0f);
}

TEST_F(TriggerStayTest, DrivingThroughGivesOneEnterAndOneLeaveToBothSides) {
    GameObject* stop = Volume("Stop", {0, 0, 0}, {4, 1, 4});
    auto* stopProbe = stop->AddComponent<TriggerProbe>();
    GameObject* bus = Body("Bus", {-10, 0, 0});
    auto* busProbe = bus->AddComponent<TriggerProbe>();
    Steps(1);
    Get<Rigidbody>(bus)->SetVelocity({10, 0, 0});
    Steps(200);

    EXPECT_EQ(stopProbe->enters, 1);
    EXPECT_EQ(stopProbe->leaves, 1);
    EXPECT_EQ(busProbe->enters, 1);
    EXPECT_EQ(busProbe->leaves, 1);
    // 5 m of overlap (4 m volume + 1 m bus) at 0.2 m per step.
    EXPECT_NEAR(stopProbe->stays, 25, 2);
    EXPECT_EQ(stopProbe->lastOther, Get<Collider>(bus));
    EXPECT_EQ(busProbe->lastOther, Get<Collider>(stop));
    EXPECT_EQ(world.touchingPairCount(), 0u);
}

TEST_F(TriggerStayTest, DisabledBoxTriggerIsSilentAndResumesWhenEnabled) {
    GameObject* stop = Volume("Stop", {0, 0, 0}, {10, 1, 10});
    auto* probe = stop->AddComponent<TriggerProbe>();
    Body("Bus", {0, 0, 0});
    Steps(5);
    ASSERT_EQ(probe->stays, 5);

    Get<Collider>(stop)->SetEnabled(false);
    Steps(10);
    EXPECT_EQ(probe->stays, 5);
    EXPECT_EQ(probe->leaves, 1);  // the pair ended when the volume went away

    Get<Collider>(stop)->SetEnabled(true);
    Steps(3);
    EXPECT_EQ(probe->enters, 2);
    EXPECT_EQ(probe->stays, 8);
}

TEST_F(TriggerStayTest, HiddenBodyLeavesOnceAndEntersAgainWhenShown) {
    GameObject* stop = Volume("Stop", {0, 0, 0}, {10, 1, 10});
    auto* probe = stop->AddComponent<TriggerProbe>();
    GameObject* bus = Body("Bus", {0, 0, 0}, {{0, 0, -1}, {0, 0, 1}});
    auto* busProbe = bus->AddComponent<TriggerProbe>();
    Steps(4);
    ASSERT_EQ(probe->stays, 8);

    bus->SetActive(false);
    Steps(6);
    EXPECT_EQ(probe->leaves, 2);
    EXPECT_EQ(probe->stays, 8);
    EXPECT_EQ(busProbe->leaves, 0);  // hidden components are told nothing
    EXPECT_EQ(world.touchingPairCount(), 0u);

    bus->SetActive(true);
    Steps(1);
    EXPECT_EQ(probe->enters, 4);
    EXPECT_EQ(probe->stays, 10);
    EXPECT_EQ(probe->leaves, 2);
}

TEST_F(TriggerStayTest, HideAndShowBetweenStepsEndsInside) {
    // The leave of the old pair comes before the enter of the new one, so a stop that hides its
    // ring on leave and shows it on enter ends with the ring shown.
    GameObject* stop = Volume("Stop", {0, 0, 0}, {10, 1, 10});
    std::vector<std::string> journal;
    stop->AddComponent<TriggerProbe>()->journal = &journal;
    GameObject* bus = Body("Bus", {0, 0, 0});
    Steps(2);
    journal.clear();
    bus->SetActive(false);
    bus->SetActive(true);
    Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Stop leave Bus", "Stop enter Bus", "Stop stay Bus"}));
}

TEST_F(TriggerStayTest, ColliderOnAChildTellsTheChildAndTheBodysObject) {
    GameObject* stop = Volume("Stop", {0, 0, 0}, {10, 1, 10});
    auto* stopProbe = stop->AddComponent<TriggerProbe>();
    GameObject* bus = engine.CreateObject("Bus");
    bus->AddComponent<Rigidbody>();
    auto* busProbe = bus->AddComponent<TriggerProbe>();
    GameObject* nose = engine.CreateObject("Nose", bus);
    nose->SetLocalPosition({0, 0, 2});
    auto* noseCollider = nose->AddComponent<Collider>();
    auto* noseProbe = nose->AddComponent<TriggerProbe>();
    Steps(3);

    EXPECT_EQ(noseCollider->attachedRigidbody(), Get<Rigidbody>(bus));
    EXPECT_EQ(stopProbe->stays, 3);
    EXPECT_EQ(stopProbe->lastOther, noseCollider);
    EXPECT_EQ(noseProbe->stays, 3);
    EXPECT_EQ(busProbe->stays, 3);
    EXPECT_EQ(busProbe->lastOther, Get<Collider>(stop));
}

TEST_F(TriggerStayTest, SensorOnABodyMeetsAStaticVolumeAsTheOther) {
    // Box2D 2.4 does make sensor-sensor contacts when one body is dynamic: the static volume is
    // the trigger, so a stop is told about the bus's sensor like about any collider of the bus.
    GameObject* stop = Volume("Stop", {0, 0, 0}, {10, 1, 10});
    auto* stopProbe = stop->AddComponent<TriggerProbe>();
    GameObject* bus = Body("Bus", {0, 0, 0});
    GameObject* sensor = engine.CreateObject("Sensor", bus);
    auto* sensorCollider = sensor->AddComponent<Collider>();
    sensorCollider->isTrigger = true;
    auto* busProbe = bus->AddComponent<TriggerProbe>();
    Steps(2);
    EXPECT_EQ(stopProbe->enters, 2);
    EXPECT_TRUE(world.Touching(*Get<Collider>(stop), *sensorCollider));
    EXPECT_EQ(busProbe->stays, 4);
}

TEST_F(TriggerStayTest, DisabledReceiversAreSkippedOthersStillCalled) {
    GameObject* stop = Volume("Stop", {0, 0, 0}, {10, 1, 10});
    auto* off = stop->AddComponent<TriggerProbe>();
    auto* on = stop->AddComponent<TriggerProbe>();
    off->SetEnabled(false);
    Body("Bus", {0, 0, 0});
    Steps(3);
    EXPECT_EQ(off->stays, 0);
    EXPECT_EQ(on->stays, 3);
}

// What the first volume's stay handler does at its third call, and what everyone has seen after
// ten steps. The third call is the first pair of step 2 (the bus has two colliders); each pair
// tells the volume, then the bus.
enum class Act { DestroyBusNow, DestroyBusAtFrameEnd, HideBus, DisableTrigger, DestroyTriggerNow };
struct ActCase {
    const char* name;
    Act act;
    int firstStays, secondStays, busStays;
    int firstLeaves, secondLeaves, busLeaves;
};
void PrintTo(const ActCase& c, std::ostream* os) { *os << c.name; }


class TriggerHandlerChanges : public PhysicsTest, public ::testing::WithParamInterface<ActCase> {};

TEST_P(TriggerHandlerChanges, ChangingTheSceneInsideAStayIsSafe) {
    const ActCase c = GetParam();
    // Created first, so its pairs come first in each step.
    GameObject* first = Volume("First", {0, 0, 0}, {10, 1, 10});
    GameObject* second = Volume("Second", {0, 0, 0}, {10, 1, 10});
    // Counted from a journal: destroyed probes do not outlive the frame.
    std::vector<std::string> journal;
    auto* firstProbe = first->AddComponent<TriggerProbe>();
    second->AddComponent<TriggerProbe>()->journal = &journal;
    firstProbe->journal = &journal;
    GameObject* bus = Body("Bus", {0, 0, 0}, {{0, 0, -1}, {0, 0, 1}});
    bus->AddComponent<TriggerProbe>()->journal = &journal;
    firstProbe->onStay = [&](Collider& other) {
        if (firstProbe->stays != 3) return;
        switch (c.act) {
            case Act::DestroyBusNow: engine.DestroyImmediate(&other.gameObject()); break;
            case Act::DestroyBusAtFrameEnd: engine.Destroy(&other.gameObject()); break;
            case Act::HideBus: other.gameObject().SetActive(false); break;
            case Act::DisableTrigger: first->GetComponent<Collider>()->SetEnabled(false); break;
            case Act::DestroyTriggerNow: engine.DestroyImmediate(first); break;
        }
    };
    Steps(10);

    auto count = [&](const std::string& prefix) {
        return std::count_if(journal.begin(), journal.end(),
                             [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count("First stay"), c.firstStays);
    EXPECT_EQ(count("Second stay"), c.secondStays);
    EXPECT_EQ(count("Bus stay"), c.busStays);
    EXPECT_EQ(count("First leave"), c.firstLeaves);
    EXPECT_EQ(count("Second leave"), c.secondLeaves);
    EXPECT_EQ(count("Bus leave"), c.busLeaves);
}

INSTANTIATE_TEST_SUITE_P(
    Acts, TriggerHandlerChanges,
    ::testing::Values(ActCase{"DestroyBusNow", Act::DestroyBusNow, 3, 2, 4, 0, 0, 0},
                      ActCase{"DestroyBusAtFrameEnd", Act::DestroyBusAtFrameEnd, 4, 4, 8, 0, 0, 0},
                      ActCase{"HideBus", Act::HideBus, 3, 2, 4, 2, 2, 0},
                      // The bus still hears the stay already under way, then leaves next step.
                      ActCase{"DisableTrigger", Act::DisableTrigger, 3, 20, 4 + 3 + 16, 2, 0, 2},
                      // A destroyed trigger is not reported to the bus at all, not even the leave.
                      ActCase{"DestroyTriggerNow", Act::DestroyTriggerNow, 3, 20, 4 + 2 + 16, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bus::test
