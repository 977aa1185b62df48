// Maintenance in the real scene: the request at a fresh level start, the station the level
// shows, parking, paying, the progress or the wash water, and every way on to the pick-up stops.
#include <gtest/gtest.h>

#include "economy/upkeep_fixture.h"
#include "economy/wash_point.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus::test {
namespace {

// Takes a worn or dirty bus through its maintenance. The wear is put in place before LoadLevel,
// Advance(1.05) passes the first second so that the request opens, and the answer leads either to
// a station or straight to the pick-ups. At the station ParkOn holds the bus, and paying or
// skipping must release it and show the pick-ups, or the level could not go on. The wash has its
// own tests because of its static flag and water; the oil service and tyre change share one
// parameterized set.
class Maintenance : public UpkeepScene {
protected:
    GameObject* PickUps() { return Manager().levelPickupPoints; }
    // The unworn torque of bus 0, the bus driven here. Wear scales it by engine power over 100, so
    // 80 leaves 0.8 of it.
    float ModelTorque() { return static_cast<float>(content.buses[0].selection.busPowerMax); }
};

TEST_F(Maintenance, ADirtyBusIsWashedForHundredAfterNinetyNineIsRefused) {
    // The flag is static and not part of the scene, so it can be set before the load and is there
    // when the first task is chosen.
    BusSetting::isWashAble = true;
    // Low enough to scale the torque, yet too high to ask for the oil service, which would compete
    // with the wash request.
    save->WriteInt(keys::kEnginePower, 80);
    LoadLevel();
    BusSetting& s = *setting;
    Advance(1.05);
    ASSERT_TRUE(Shown(s.washRequestPanel));
    EXPECT_FALSE(Shown(s.requestOilChangePanel));
    ASSERT_TRUE(Press(s.washRequestPanel, "YesButton"));
    EXPECT_FALSE(Shown(s.washRequestPanel));
    GameObject* station = Manager().washActive;
    ASSERT_TRUE(Shown(station));
    EXPECT_FALSE(Shown(PickUps()));

    ASSERT_TRUE(ParkOn(station));
    EXPECT_TRUE(Shown(s.washPanel));
    EXPECT_FALSE(Shown(s.controls));
    EXPECT_FLOAT_EQ(s.busSettingHelper->fillImage->fillAmount(), 0) << "the ring is left empty for the next station";

    save->WriteInt(keys::kMoney, 99);
    Press(s.washPanel, "PayButton");
    EXPECT_TRUE(Shown(s.lowMoneyPanel));
    EXPECT_TRUE(Shown(s.washPanel));
    // Closed by hand; the wash panel stayed open after the refusal, so the second payment uses the
    // same button.
    s.lowMoneyPanel->SetActive(false);

    save->WriteInt(keys::kMoney, 100);
    Press(s.washPanel, "PayButton");
    EXPECT_EQ(Money(), 0);
    GameObject* water = station->GetComponent<WashPoint>()->water;
    EXPECT_TRUE(Shown(water));
    // 9.9 s and then 0.2 s more bracket the ten seconds of washing: the bus is still held before
    // the mark and free just after it.
    Advance(9.9);
    EXPECT_TRUE(Body().frozen());
    Advance(0.2);
    EXPECT_FALSE(Shown(water));
    EXPECT_FALSE(Shown(station));
    EXPECT_FALSE(Body().frozen());
    EXPECT_FALSE(BusSetting::isWashAble);
    EXPECT_EQ(s.msgTextFine->text, "BUS WASHED, DRIVE TO PARKING LOT");
    EXPECT_FALSE(Shown(PickUps()));
    Advance(3.0);
    EXPECT_TRUE(Shown(PickUps()));
    Advance(0.6);  // past any torque scaling the way on could start
    // At engine power 80 the factor is 0.8; scaling again when the level moves on would give 0.64.
    EXPECT_FLOAT_EQ(Vehicle().maxTorque, ModelTorque() * 0.8f) << "the wear is applied once, not squared";
}

TEST_F(Maintenance, DecliningTheWashKeepsTheBusDirtyAndShowsThePickUps) {
    BusSetting::isWashAble = true;
    LoadLevel();
    Advance(1.05);
    ASSERT_TRUE(Press(setting->washRequestPanel, "NoButton"));
    EXPECT_FALSE(Shown(setting->washRequestPanel));
    EXPECT_TRUE(Shown(PickUps()));
    EXPECT_FALSE(Shown(Manager().washActive));
    EXPECT_TRUE(BusSetting::isWashAble);
}

TEST_F(Maintenance, SkippingAtTheWashStationStillLeadsToThePickUps) {
    BusSetting::isWashAble = true;
    LoadLevel();
    Advance(1.05);
    Press(setting->washRequestPanel, "YesButton");
    GameObject* station = Manager().washActive;
    ASSERT_TRUE(ParkOn(station));
    Press(setting->washPanel, "SkipButton");
    EXPECT_FALSE(Shown(station));
    EXPECT_FALSE(Body().frozen());
    EXPECT_TRUE(Shown(PickUps()));
    EXPECT_TRUE(BusSetting::isWashAble);
    // The first-run purse, untouched: skipping costs nothing.
    EXPECT_EQ(Money(), 1000);
}

// The oil service and the tyre change: same dialog, station, payment and bar, different wear.
struct JobCase {
    const char* name;
    int enginePower;
    int tireDistance;
    // Pointers to members let a case name its panels before any scene exists.
    // `setting->*c.request` picks the panel once the level is loaded; c.request is evaluated
    // first, so no brackets are needed.
    GameObject* BusSetting::*request;
    GameObject* BusSetting::*pay;
    GameObject* BusSetting::*progress;
    GameObject* LevelManager::*station;
    int price;
};

class MaintenanceJob : public Maintenance, public ::testing::WithParamInterface<JobCase> {
protected:
    // Leaves the bus held at the station with the payment panel open and nothing paid yet. It uses
    // EXPECT throughout because ASSERT cannot be used in a function that returns a value, so a
    // failure here does not stop the test.
    GameObject* ParkedAtTheStation() {
        const JobCase& c = GetParam();
        save->WriteInt(keys::kEnginePower, c.enginePower);
        // A value other than 0, so that the oil service's reset can be seen, and so can the tyre
        // change leaving it alone.
        save->WriteInt(keys::kBusDistance, 4900);
        save->WriteInt(keys::kTireDistance, c.tireDistance);
        LoadLevel();
        Advance(1.05);
        EXPECT_TRUE(Shown(setting->*c.request));
        EXPECT_TRUE(Press(setting->*c.request, "YesButton"));
        EXPECT_FALSE(Shown(setting->*c.request));
        GameObject* station = Manager().*c.station;
        EXPECT_TRUE(Shown(station));
        EXPECT_TRUE(ParkOn(station));
        EXPECT_FALSE(Shown(station)) << "each station works once a level";
        EXPECT_TRUE(Shown(setting->*c.pay));
        return station;
    }
};

TEST_P(MaintenanceJob, RefusedOneShortPaidInFullThenTheBarRunsAndTheWearIsReset) {
    const JobCase& c = GetParam();
    ParkedAtTheStation();
    save->WriteInt(keys::kMoney, c.price - 1);
    Press(setting->*c.pay, "PayButton");
    EXPECT_TRUE(Shown(setting->lowMoneyPanel));
    EXPECT_EQ(Money(), c.price - 1);
    setting->lowMoneyPanel->SetActive(false);

    save->WriteInt(keys::kMoney, c.price);
    Press(setting->*c.pay, "PayButton");
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(Shown(setting->*c.progress));
    // The bar is still running at 4.8 s and done by 5.2 s, which brackets the five seconds without
    // depending on a single frame.
    Advance(4.8);
    EXPECT_TRUE(Body().frozen()) << "about 5 s of work";
    Advance(0.4);
    EXPECT_FALSE(Shown(setting->*c.progress));
    EXPECT_FALSE(Body().frozen());
    EXPECT_TRUE(Shown(PickUps()));
    // Tells the two jobs apart by their wear: 50 is the oil service, 100 the tyre change. The
    // service restores engine power and bus distance, the tyre change only the tyre distance, and
    // neither may clear the other's counter.
    const bool service = c.enginePower <= 50;
    EXPECT_EQ(save->ReadInt(keys::kEnginePower), service ? 100 : c.enginePower);
    EXPECT_EQ(save->ReadInt(keys::kBusDistance), service ? 0 : 4900);
    EXPECT_EQ(save->ReadInt(keys::kTireDistance), service ? c.tireDistance : 0);
    if (service) {
        EXPECT_FALSE(Shown(setting->busSettingHelper->enginIcon));
    }
}

TEST_P(MaintenanceJob, SkippingAtTheStationShowsThePickUpsAndKeepsTheWear) {
    const JobCase& c = GetParam();
    ParkedAtTheStation();
    Press(setting->*c.pay, "SkipButton");
    EXPECT_FALSE(Body().frozen());
    EXPECT_TRUE(Shown(PickUps()));
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(save->ReadInt(keys::kEnginePower), c.enginePower);
    EXPECT_EQ(save->ReadInt(keys::kTireDistance), c.tireDistance);
    Advance(0.6);
    // Skipping keeps the wear in the torque: half of it in the oil case at 50, all of it in the
    // tyre case at 100.
    EXPECT_FLOAT_EQ(Vehicle().maxTorque, ModelTorque() * static_cast<float>(c.enginePower) / 100.0f);
}

TEST_P(MaintenanceJob, DecliningTheRequestShowsThePickUps) {
    const JobCase& c = GetParam();
    save->WriteInt(keys::kEnginePower, c.enginePower);
    save->WriteInt(keys::kTireDistance, c.tireDistance);
    LoadLevel();
    Advance(1.05);
    ASSERT_TRUE(Press(setting->*c.request, "NoButton"));
    EXPECT_FALSE(Shown(setting->*c.request));
    EXPECT_TRUE(Shown(PickUps()));
    EXPECT_FALSE(Shown(Manager().*c.station));
}

// The lambda turns each name into the test's suffix, so names must be unique and free of spaces.
// An added oil case must keep its engine power at 50 or below, since the reset test recognises the
// service by that.
INSTANTIATE_TEST_SUITE_P(
    Jobs, MaintenanceJob,
    ::testing::Values(JobCase{"OilService", 50, 0, &BusSetting::requestOilChangePanel, &BusSetting::servicePayPanel,
                              &BusSetting::servicePanel, &LevelManager::OilChange, 1000},
                      JobCase{"TyreChange", 100, 50000, &BusSetting::requestTireChangePanel, &BusSetting::tireChangePay,
                              &BusSetting::tireChangePanel, &LevelManager::tireChange, 5000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bus::test
