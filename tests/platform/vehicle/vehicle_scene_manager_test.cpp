// The vehicle scene manager, its notices and the dashboard readings of the active bus.
#include <gtest/gtest.h>

#include <vector>

#include "bus_scene.h"
#include "platform/vehicle/notice.h"
#include "platform/vehicle/vehicle_dashboard_readings.h"

namespace bus::test {
namespace {

// Checks the notice type, the manager's choice of active bus and the dashboard readings, mostly
// through notices and state that change while in use. The first test needs no scene; the others
// run on the shared bus scene and go through the one manager instance. Activating or hiding a bus
// there decides which vehicle the manager hands out, and the readings component takes its values
// from that vehicle.
TEST(VehicleNotice, CallsInOrderAndCopesWithListenersComingAndGoingDuringARaise) {
    Notice<int> notice;
    std::vector<int> calls;
    int second = 0;
    int first = notice.Add([&](int v) {
        calls.push_back(v);
        // The lambda must capture `second` by reference: its id is only assigned after this
        // listener has been added, and a copy would still hold 0.
        notice.Remove(second);                                   // a later one leaves mid-raise
        notice.Add([&](int w) { calls.push_back(100 + w); });    // a new one waits for the next
    });
    second = notice.Add([&](int v) { calls.push_back(-v); });
    notice.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // Left in place, this listener would push 2 and add yet another listener on the next raise.
    // With it gone only the one added during Raise(1) remains, which gives 100 + 2 = 102.
    notice.Remove(first);
    notice.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 102}));
    EXPECT_EQ(notice.size(), 1u);
    notice.Clear();
    notice.Raise(3);
    EXPECT_EQ(calls.size(), 2u);
}

using VehicleSceneManagerTest = BusTest;

TEST_F(VehicleSceneManagerTest, ShownBusIsTheActiveOneAndGivesThePlaceUpWhenHiddenOrDestroyed) {
    VehicleSceneManager& m = VehicleSceneManager::Instance();
    EXPECT_EQ(m.activePlayerVehicle(), vc);

    GameObject* other = engine.CreateObject("Other bus");
    other->AddComponent<Rigidbody>();
    auto* second = other->AddComponent<VehicleController>();
    engine.FlushCreated();
    EXPECT_EQ(m.activePlayerVehicle(), second);  // the bus shown last is the one driven

    other->SetActive(false);
    EXPECT_EQ(m.activePlayerVehicle(), nullptr);
    // Hiding the second bus did not hand the place back, although this one was still active. It
    // has to be hidden and shown again to claim it.
    bus->SetActive(false);
    bus->SetActive(true);
    EXPECT_EQ(m.activePlayerVehicle(), vc);
    engine.DestroyImmediate(bus);
    EXPECT_EQ(m.activePlayerVehicle(), nullptr);  // never left pointing at a destroyed bus
}

TEST_F(VehicleSceneManagerTest, ControllerAndDisplayNoticesCarryTheChange) {
    VehicleSceneManager& m = VehicleSceneManager::Instance();
    int changes = 0;
    std::vector<DashboardDisplayType> types;
    int id = m.controllerChanged.Add([&] { ++changes; });
    m.displayTypeChanged.Add([&](DashboardDisplayType t) { types.push_back(t); });

    // Each setter raises the notice once, so two calls make two changes, and both values land in
    // the shared input settings.
    m.SetControllerType(ControllerType::Mobile);
    m.SetInputScheme(InputScheme::GyroTilt);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(VehicleInputSettings::Instance().controllerType, ControllerType::Mobile);
    EXPECT_EQ(VehicleInputSettings::Instance().inputScheme, InputScheme::GyroTilt);
    m.controllerChanged.Remove(id);
    m.SetControllerType(ControllerType::Keyboard);
    EXPECT_EQ(changes, 2);

    m.SetDisplayType(DashboardDisplayType::TopButtonsOnly);
    EXPECT_EQ(m.displayType(), DashboardDisplayType::TopButtonsOnly);
    EXPECT_EQ(types, (std::vector<DashboardDisplayType>{DashboardDisplayType::TopButtonsOnly}));
}

TEST_F(VehicleSceneManagerTest, DashboardReadingsFollowTheActiveBus) {
    GameObject* dash = engine.CreateObject("Dashboard");
    auto* readings = dash->AddComponent<VehicleDashboardReadings>();
    engine.FlushCreated();

    vc->throttleInput = 1;
    Advance(3);
    EXPECT_FLOAT_EQ(readings->speed(), vc->speedKmh);
    EXPECT_EQ(readings->direction(), 1);
    // No step runs between these changes and the checks, so the readings must come straight from
    // the vehicle and not from values kept since the last frame.
    vc->ChangeGear(1);
    EXPECT_TRUE(readings->changingGear());
    vc->neutral = true;
    vc->handbrakeInput = 1;
    vc->indicator = Indicator::All;
    EXPECT_TRUE(readings->neutral());
    EXPECT_TRUE(readings->park());
    EXPECT_EQ(readings->indicator(), Indicator::All);

    bus->SetActive(false);  // no bus driven: everything reads empty
    EXPECT_EQ(readings->vehicle(), nullptr);
    EXPECT_EQ(readings->speed(), 0.0f);
    // The hidden bus still has its handbrake pulled and its indicator on All, so false and Off
    // show that its old state is not read.
    EXPECT_FALSE(readings->park());
    EXPECT_EQ(readings->indicator(), Indicator::Off);
}

}  // namespace
}  // namespace bus::test
