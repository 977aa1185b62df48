// The overturn watch: its bounds, its time kept over separate spells, its report, and the
// upright reset.
#include <gtest/gtest.h>

#include <vector>

#include "bus_scene.h"
#include "platform/vehicle/overturn_watch.h"

namespace bus::test {
namespace {

// Holds the roll and the speed the watch sees, after the vehicle's own step has set them, as a
// scenario's "hold" would; added after the VehicleController, so its step runs later.
class OverturnPin : public Component {
public:
    float roll = 0;
    float speedKmh = 0;
    void OnPhysicsStep() override {
        auto* vc = gameObject().GetComponent<VehicleController>();
        vc->roll = roll;
        vc->speedKmh = speedKmh;
    }
};

class OverturnTest : public BusTest {
protected:
    OverturnPin* pin = nullptr;
    int reports = 0;
    OverturnTest() {
        pin = bus->AddComponent<OverturnPin>();
        engine.FlushCreated();
        VehicleController::Rules().overturned = [this](VehicleController&) { ++reports; };
    }
    void Hold(float roll, float kmh = 0) {
        pin->roll = roll;
        pin->speedKmh = kmh;
        Steps(1);  // the pin takes hold before the watch counts
        reports = 0;
    }
};

struct WatchCase {
    float roll;
    float kmh;
    bool frozen;
    bool autoReset;
    bool counts;
};

TEST_F(OverturnTest, CountsOnlyStrictlyInsideItsBounds) {
    const std::vector<WatchCase> cases = {
        {61, 4, false, true, true},    {299, 4, false, true, true},  {180, 4.9f, false, true, true},
        {90, 0, false, true, true},    {60, 4, false, true, false},  {300, 4, false, true, false},
        {0, 0, false, true, false},    {90, 5, false, true, false},  {90, 12, false, true, false},
        {90, 4, true, true, false},    {90, 4, false, false, false}, {-61, 4, false, true, true},
    };
    for (const WatchCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "roll " << c.roll << " at " << c.kmh << " km/h"
                                          << (c.frozen ? " frozen" : "") << (c.autoReset ? "" : " no auto reset"));
        rb->SetFrozen(c.frozen);
        VehicleInputSettings::Instance().autoReset = c.autoReset;
        Hold(c.roll, c.kmh);
        vc->overturnTime = 0;
        Steps(100);  // 2 s
        if (c.counts)
            EXPECT_NEAR(vc->overturnTime, 2.0f, 0.03f);
        else
            EXPECT_EQ(vc->overturnTime, 0.0f);
        Steps(60);  // past 3 s
        EXPECT_EQ(reports > 0, c.counts);
        // The pure watch agrees with the bus on every case.
        float timer = 2.9f;
        EXPECT_EQ(OverturnWatch::Update(timer, c.roll, c.kmh, c.frozen, c.autoReset, 0.2f), c.counts);
    }
}

TEST_F(OverturnTest, SeparateSpellsAddUpAndEachCountedFramePastThreeSecondsReports) {
    Hold(90);
    Steps(100);  // 2 s on its side
    Hold(0);     // back on its wheels: the time is kept
    Steps(100);
    EXPECT_NEAR(vc->overturnTime, 2.0f, 0.03f);
    EXPECT_EQ(reports, 0);
    Hold(90);
    Steps(45);   // 2.9 s in all
    EXPECT_EQ(reports, 0);
    Steps(10);   // past 3 s in the second spell
    EXPECT_GT(reports, 0);
    int before = reports;
    Steps(5);
    EXPECT_EQ(reports, before + 5);  // once a frame

    // The reset offer stops time: frames go on reporting, the timer stands.
    engine.time().timeScale = 0;
    float timer = vc->overturnTime;
    before = reports;
    Frames(7);
    EXPECT_EQ(reports, before + 7);
    EXPECT_EQ(vc->overturnTime, timer);
}

TEST_F(OverturnTest, BusLyingOnItsSideStaysThereAndIsReported) {
    pin->SetEnabled(false);  // the bus's own lean model this time
    vc->roll = 70;           // past the tipping point: it falls the rest of the way
    Advance(4);
    EXPECT_NEAR(vc->roll, 90.0f, 0.01f);
    EXPECT_NEAR(bus->eulerAngles().z, 90.0f, 0.1f);
    EXPECT_GT(reports, 0);
}

TEST_F(OverturnTest, UprightResetKeepsHeadingAndVelocityAndDropsTheBusBackOntoTheRoad) {
    pin->SetEnabled(false);
    rb->Teleport({10, 0, -4}, 37);
    vc->roll = 90;
    Steps(3);
    rb->SetVelocity({1.5f, 0, -0.5f});
    vc->overturnTime = 4.2f;
    Vec3 velocity = rb->velocity();
    Vec3 before = bus->position();

    vc->ResetUpright();
    Vec3 e = bus->eulerAngles();
    EXPECT_NEAR(e.y, 37.0f, 0.01f);
    EXPECT_NEAR(e.x, 0.0f, 1e-4f);
    EXPECT_NEAR(e.z, 0.0f, 1e-4f);
    EXPECT_EQ(vc->roll, 0.0f);
    EXPECT_EQ(vc->overturnTime, 0.0f);
    EXPECT_NEAR(bus->position().y, before.y + 3, 1e-5f);
    EXPECT_NEAR(bus->position().x, before.x, 1e-5f);
    EXPECT_NEAR(bus->position().z, before.z, 1e-5f);
    EXPECT_EQ(rb->velocity(), velocity);

    Advance(2);  // it drops onto its wheels and stays up
    EXPECT_EQ(bus->position().y, 0.0f);
    EXPECT_LT(vc->roll < 180 ? vc->roll : 360 - vc->roll, 1.0f);
    EXPECT_NEAR(bus->heading(), 37.0f, 0.5f);
    EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace bus::test
