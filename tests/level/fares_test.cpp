// Fares, distance and tickets: the fare model, the distance meter with the fuel gauge, the
// distance left to the drop stop, and the ticket step.
#include <gtest/gtest.h>

#include "level/fare_model.h"
#include "level/stops_fixture.h"
#include "platform/ui/image.h"

namespace bus::test {
namespace {

// Plain calls check the fare arithmetic first; the remaining tests run a built level scene and
// read the results off its controller. The meter tests fix the bus's speed and fuel, then move
// game time to offsets from the meter's start, so they can look just before and just after a step.
// The distance and ticket tests place the bus or trigger the ticket step, then let time pass.
// Tests that need saved values write them before starting the scene.
TEST(FareModel, PassengersTicketPriceAndDistanceUnits) {
    EXPECT_EQ(fare::PayingPassengers(45, false), 45);
    EXPECT_EQ(fare::PayingPassengers(45, true), 22) << "a dirty bus halves them, rounding down";
    EXPECT_EQ(fare::PayingPassengers(1, true), 0);
    // The price is a tenth of the route length with the remainder dropped: 1234 gives 123, and 9
    // gives 0.
    EXPECT_EQ(fare::TicketPrice(1234), 123);
    EXPECT_EQ(fare::TicketPrice(10), 1);
    EXPECT_EQ(fare::TicketPrice(9), 0) << "a route below 10 units earns nothing";
    EXPECT_EQ(fare::FareRevenue(45, 123), 5535);
    EXPECT_EQ(fare::FareRevenue(45, fare::TicketPrice(9)), 0);
    EXPECT_EQ(fare::DistanceUnits(104), 2.0f) << "1 unit a second at 104 km/h";
    EXPECT_EQ(fare::DistanceUnits(0), 0.0f);
}

class FareMeter : public StopsScene {
protected:
    double meterStart = 0;  // game time at which FarCalculate was started

    // A fresh level starts the meter 1 s in. The bus's own vehicle is switched off, so the speed
    // and fuel the test writes are what the meter reads.
    void StartMeter(float speedKmh, float fuel = 100) {
        StartStops();
        buses[0].vehicle->SetEnabled(false);
        buses[0].vehicle->speedKmh = speedKmh;
        buses[0].vehicle->fuelLevel = fuel;
        buses[0].vehicle->fuelCapacity = 100;
        while (!setting->IsSequenceRunning(&BusSetting::FarCalculate)) Frames(1);
        // Taken on the first frame in which the sequence is seen running, so offsets given to At
        // count from the meter's start and not from the scene's.
        meterStart = engine.time().gameTime;
    }
    // Takes an absolute offset and advances only by what is left of it, so small overshoots don't
    // add up. After At(1.95), At(2.05) moves on by about 0.1 s. Offsets must therefore rise within
    // a test.
    void At(double sinceStart) { Advance(meterStart + sinceStart - engine.time().gameTime); }
    bool WarningShown() const { return setting->fuelTankImage->gameObject().activeSelf(); }
};

// The looks at 1.95 and 2.05 s bracket the first step, and the one at 3.95 s shows that nothing is
// added between steps. One step at 104 km/h adds 104 / 52 = 2.
TEST_F(FareMeter, TheFirstStepComesTwoSecondsAfterTheStart) {
    StartMeter(104);
    At(1.95);
    EXPECT_EQ(setting->totalFare, 0.0f);
    EXPECT_EQ(setting->totalFareText->text, "00000");
    At(2.05);
    EXPECT_FLOAT_EQ(setting->totalFare, 2.0f);
    EXPECT_EQ(setting->totalFareText->text, "00002") << "the counter is refreshed at every step";
    At(3.95);
    EXPECT_FLOAT_EQ(setting->totalFare, 2.0f);
}

struct SpeedCase {
    float speedKmh;
    float units;         // after 5 steps (10 s)
    const char* shown;   // the counter, with "Distance" 40
};

class FareMeterSpeeds : public FareMeter, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(FareMeterSpeeds, EachStepAddsTheSpeedOverFiftyTwo) {
    // The stored distance is the counter's starting point: totalFare holds only this run's units,
    // while the text shows the stored 40 plus those units.
    save->WriteInt(keys::kDistance, 40);
    StartMeter(GetParam().speedKmh);
    At(10.05);
    EXPECT_FLOAT_EQ(setting->totalFare, GetParam().units);
    EXPECT_EQ(setting->totalFareText->text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Fare, FareMeterSpeeds,
                         ::testing::Values(SpeedCase{0, 0, "00040"}, SpeedCase{52, 5, "00045"},
                                           SpeedCase{104, 10, "00050"}, SpeedCase{130, 12.5f, "00052"}));

// Each step at or below a tenth of the tank flips the warning and the bus's petrol icon together:
// on at 2 s, off at 4 s, on at 6 s. Refuelling changes the gauge at later steps but does not
// switch the warning off.
TEST_F(FareMeter, LowFuelBlinksTheWarningEveryStepUntilRefuelledWhereItStays) {
    StartMeter(0, 10);  // exactly a tenth of the tank
    EXPECT_FALSE(WarningShown());
    At(2.05);
    EXPECT_FLOAT_EQ(setting->fuelFillImage->fillAmount(), 0.1f);
    EXPECT_TRUE(WarningShown());
    EXPECT_TRUE(Icon(0, "petrolIcon")->activeSelf());
    At(4.05);
    EXPECT_FALSE(WarningShown());
    EXPECT_FALSE(Icon(0, "petrolIcon")->activeSelf());
    At(6.05);
    EXPECT_TRUE(WarningShown());

    buses[0].vehicle->fuelLevel = 50;  // refuelled while the warning is up
    At(10.05);
    EXPECT_FLOAT_EQ(setting->fuelFillImage->fillAmount(), 0.5f);
    EXPECT_TRUE(WarningShown()) << "above a tenth the warning keeps its state";
    EXPECT_TRUE(Icon(0, "petrolIcon")->activeSelf());
}

TEST_F(FareMeter, FuelAboveATenthNeverBlinks) {
    // 10.5 of 100 is just over the limit, whereas the 10 used in the blinking test is exactly on
    // it; together they show that the limit itself counts as low.
    StartMeter(0, 10.5f);
    At(8.05);
    EXPECT_FALSE(WarningShown());
    EXPECT_FLOAT_EQ(setting->fuelFillImage->fillAmount(), 0.105f);
}

using FareDistance = StopsScene;

TEST_F(FareDistance, TheFirstStepFindsTheDropStopAndTheNextShowsFifteenthsUntilStopped) {
    StartStops();
    setting->distanceText->text = "scene";
    dropGroup->SetActive(true);
    // 449.9 / 15 is about 29.99, so the expected 29 shows that the fraction is dropped; rounding
    // would give 30.
    PlaceBus(kDrop - Vec3{0, 0, 449.9f});  // 449.9 m from the first drop stop
    Steps(1);
    setting->StartLevelSequences();
    Advance(1.05);
    EXPECT_EQ(setting->dropPoint, &drop->gameObject());
    EXPECT_EQ(setting->distanceText->text, "scene") << "nothing shown in the step that finds it";
    Advance(1.0);
    EXPECT_NEAR(setting->distance, 449.9f, 1e-3f);
    EXPECT_EQ(setting->distanceText->text, "29");

    PlaceBus(kDrop - Vec3{0, 0, 30});
    Advance(1.0);
    EXPECT_EQ(setting->distanceText->text, "2");
    setting->StopLevelSequences();
    // The bus is moved after the stop so that a sequence still running would have a different
    // distance to show during the next three seconds.
    PlaceBus(kOpenRoad);
    Advance(3.0);
    EXPECT_EQ(setting->distanceText->text, "2") << "keeps its last value";
}

struct TicketCase {
    const char* name;
    bool dirty;
    int enginePower;
    int paying;
    bool lowPicture;
};

class TicketStep : public StopsScene, public ::testing::WithParamInterface<TicketCase> {};

TEST_P(TicketStep, SeatsShownPassengersPayingAndTheBusCondition) {
    const TicketCase& c = GetParam();
    save->WriteInt(keys::kEnginePower, c.enginePower);
    StartStops();
    Advance(0.05);
    // An odd seat count makes the halving visible: 45 seats with a dirty bus leave 22 payers,
    // while the panel still shows 45.
    Helper()->pessengerCapacity = 45;
    BusSetting::isWashAble = c.dirty;
    setting->TicketPurchase();

    EXPECT_EQ(setting->busCapacityText->text, "45") << "every seat is shown";
    EXPECT_EQ(BusSetting::pessengerCount, c.paying);
    EXPECT_EQ(setting->busConditionImageForTicket->sprite, c.lowPicture ? &lowPower : &fullPower);
    EXPECT_EQ(setting->washarrow1->activeSelf(), !c.dirty);
    EXPECT_EQ(setting->washarrow2->activeSelf(), c.dirty);
    EXPECT_FALSE(setting->Maps->activeSelf());
    EXPECT_EQ(OneShots("chime"), 1);
}

// Powers 65 and 64 sit on either side of the picture's limit: 65 still gets the full picture and
// 64 the low one. The last case is also dirty, hence its 22 payers.
INSTANTIATE_TEST_SUITE_P(Ticket, TicketStep,
                         ::testing::Values(TicketCase{"CleanFullPower", false, 100, 45, false},
                                           TicketCase{"DirtyHalvesThePayers", true, 100, 22, false},
                                           TicketCase{"Power65Full", false, 65, 45, false},
                                           TicketCase{"Power64Low", true, 64, 22, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using TicketWait = StopsScene;

TEST_F(TicketWait, OneSecondLaterTheMapControlsAndTheStopsDoorComeUp) {
    StartStops();
    pickupGroup->SetActive(true);
    setting->ticketPanel->SetActive(true);
    Advance(0.05);
    setting->TicketPurchase();
    // 0.9 s and then 0.15 s more bracket the one-second wait, so the panels must change between
    // the two looks.
    Advance(0.9);
    EXPECT_FALSE(setting->Maps->activeSelf());
    EXPECT_FALSE(setting->DoorButton->activeSelf());
    Advance(0.15);
    EXPECT_TRUE(setting->Maps->activeSelf());
    EXPECT_TRUE(setting->controls->activeSelf());
    EXPECT_TRUE(setting->DoorButton->activeSelf()) << "the pick-up stop's door button";
    EXPECT_TRUE(pickup->msgPanel->activeSelf());
    EXPECT_FALSE(setting->ticketPanel->activeSelf());
    // The first chime comes with the ticket step itself and the second with the end of the wait.
    EXPECT_EQ(OneShots("chime"), 2);
    Advance(2.0);
    EXPECT_FALSE(pickup->gameObject().activeSelf()) << "then the stop hides itself";
}

}  // namespace
}  // namespace bus::test
