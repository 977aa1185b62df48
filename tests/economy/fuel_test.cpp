// Fuel in the real scene: the fuel point's amount panel and slider, paying, the unit-by-unit
// fill, a nearly full tank, and the empty tank's emergency fuel.
#include <gtest/gtest.h>

#include "economy/fuel_fill.h"
#include "economy/upkeep_fixture.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus::test {
namespace {

// Shared by the tests that buy fuel at a point, including the nearly full cases further down. It
// remembers the point, so that a test can follow it as it hides and comes back.
class FuelPointTest : public UpkeepScene {
protected:
    // Null until a test has found its point. It is looked up before the bus parks, because parking
    // hides the object.
    GameObject* point = nullptr;

    // A bus with `level` of `capacity` units parked on the level's first fuel point. The burn is
    // off so the tank reads exactly what was bought.
    void ParkWithTank(float capacity, float level) {
        // The level is loaded before the tank is set, since the vehicle belongs to the level. A
        // failed ASSERT in this helper leaves the helper, not the test that called it.
        LoadLevel();
        Vehicle().fuelEnabled = false;
        Vehicle().fuelCapacity = capacity;
        Vehicle().fuelLevel = level;
        point = engine.Find("FuelPoint 0");
        ASSERT_NE(point, nullptr);
        ASSERT_TRUE(ParkOn(point));
    }
};

// Follows one purchase from parking to the point's return. A unit costs 1.2, so 50 units cost 60.
TEST_F(FuelPointTest, FiftyUnitsForSixtyRefusedAtFiftyNinePaidAtSixtyFilledOneByOne) {
    ParkWithTank(100, 30);
    BusSetting& s = *setting;
    EXPECT_TRUE(Shown(s.fuelAmoutSelectionPanel));
    EXPECT_FALSE(Shown(point)) << "the point goes while the bus stands on it";
    EXPECT_FLOAT_EQ(s.fuelSlider->maxValue(), 100);
    EXPECT_FLOAT_EQ(s.fuelSlider->value(), 30);
    EXPECT_EQ(s.fuelPoint, point);

    // The slider stands for the tank level to reach and not for the units to buy: 80 less the 30
    // already there gives 50.
    s.fuelSlider->SetValue(80);  // the player drags it: its change handler counts the amount
    EXPECT_EQ(s.fuelAmount, 50);
    EXPECT_EQ(s.amountTextSelect->text, "50");
    EXPECT_EQ(s.fuelPriceTextSelect->text, "60");

    // One short of the price. The refusal must leave the money alone and keep the amount panel
    // open for another try.
    save->WriteInt(keys::kMoney, 59);
    ASSERT_TRUE(Press(s.fuelAmoutSelectionPanel, "PayButton"));
    EXPECT_TRUE(Shown(s.lowMoneyPanel));
    EXPECT_TRUE(Shown(s.fuelAmoutSelectionPanel));
    EXPECT_EQ(Money(), 59);
    s.lowMoneyPanel->SetActive(false);

    // Exactly the price is enough, so the comparison has to accept equal amounts.
    save->WriteInt(keys::kMoney, 60);
    ASSERT_TRUE(Press(s.fuelAmoutSelectionPanel, "PayButton"));
    EXPECT_EQ(Money(), 0) << "paid in full before any fuel flows";
    EXPECT_EQ(s.moneyText->text, "0");
    EXPECT_TRUE(Shown(s.fuelFillPanel));
    Advance(1.0);
    // The fill counts about 20 units a second. The wide bounds allow for frame timing but still
    // rule out a fill that finishes at once or has not begun.
    const int halfway = s.fillAmount;
    EXPECT_GT(halfway, 15);
    EXPECT_LT(halfway, 25);
    EXPECT_FALSE(Shown(s.okButtonFill));
    Advance(1.6);
    EXPECT_EQ(s.fillAmount, 50);
    EXPECT_EQ(s.amountText->text, "50");
    EXPECT_EQ(s.fuelPriceText->text, "60");
    EXPECT_FLOAT_EQ(s.fuelfillShowImage->fillAmount(), 1);
    EXPECT_TRUE(Shown(s.okButtonFill));
    EXPECT_FLOAT_EQ(Vehicle().fuelLevel, 30) << "the units go in at OK";

    // OK is the step that delivers: the tank goes from 30 to 80, the body is released and the
    // driving controls return. Until then the units are paid for but not in the tank.
    ASSERT_TRUE(s.okButtonFill->GetComponent<Button>()->Click());
    EXPECT_FLOAT_EQ(Vehicle().fuelLevel, 80);
    EXPECT_FALSE(Body().frozen());
    EXPECT_TRUE(Shown(s.controls));
    // 9.9 s and then 0.2 s more set the check on both sides of the ten seconds.
    Advance(9.9);
    EXPECT_FALSE(Shown(point));
    Advance(0.2);
    EXPECT_TRUE(Shown(point)) << "the point is back 10 s after OK";
}

// The slider's minimum is the present level, so a request for 10 is held at 30 and the amount is
// 30 - 30 = 0.
TEST_F(FuelPointTest, TheSliderCannotGoBelowTheTankSoTheAmountIsNeverNegative) {
    ParkWithTank(100, 30);
    setting->fuelSlider->SetValue(10);
    EXPECT_FLOAT_EQ(setting->fuelSlider->value(), 30);
    EXPECT_EQ(setting->fuelAmount, 0);
    // Paying nothing fills nothing and still shows the way on.
    ASSERT_TRUE(Press(setting->fuelAmoutSelectionPanel, "PayButton"));
    EXPECT_EQ(Money(), 1000);
    // With no units to count the fill ends almost at once, and OK must still appear or the bus
    // could not leave.
    Advance(0.1);
    EXPECT_TRUE(Shown(setting->okButtonFill));
}

// A point that parks the bus itself (the second of a long route) leads to the same panels and
// comes back armed 10 s after OK.
TEST_F(FuelPointTest, AStationSideFuelPointSellsTheSameWayAndComesBackArmed) {
    // Sets the tank up itself, because ParkWithTank loads its level without a number and parks on
    // point 0, while this test needs a route with a second point.
    LoadLevel(10);
    Vehicle().fuelEnabled = false;
    Vehicle().fuelCapacity = 100;
    Vehicle().fuelLevel = 30;
    point = engine.Find("FuelPoint 1");
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->GetComponent<FuelFill>(), nullptr);
    ASSERT_TRUE(ParkOn(point));
    BusSetting& s = *setting;
    EXPECT_TRUE(Shown(s.fuelAmoutSelectionPanel));
    EXPECT_FLOAT_EQ(s.fuelSlider->minValue(), 30);
    EXPECT_FLOAT_EQ(s.fuelSlider->maxValue(), 100);
    s.fuelSlider->SetValue(100);
    ASSERT_TRUE(Press(s.fuelAmoutSelectionPanel, "PayButton"));
    // From 30 to 100 is 70 units, and 70 times 1.2 is 84.
    EXPECT_EQ(Money(), 1000 - 84);
    // 70 units at about 20 a second take some 3.5 s.
    Advance(3.6);
    ASSERT_TRUE(Shown(s.okButtonFill));
    s.okButtonFill->GetComponent<Button>()->Click();
    EXPECT_FLOAT_EQ(Vehicle().fuelLevel, 100);
    Advance(10.1);
    ASSERT_TRUE(Shown(point));
    // Being visible is not enough to sell again: the isFuel mark must be cleared and the collider
    // on, or the next bus would drive over the point without effect.
    EXPECT_FALSE(point->GetComponent<FuelFill>()->isFuel);
    EXPECT_TRUE(point->GetComponent<Collider>()->enabled());
}

struct NearlyFullCase {
    float level;
    bool offered;  // the amount panel (else the nearly-full message with OK)
};

// Joins the parked bus fixture with a parameter, so the same test body serves both outcomes.
class FuelNearlyFull : public FuelPointTest, public ::testing::WithParamInterface<NearlyFullCase> {};

TEST_P(FuelNearlyFull, WithinFiveUnitsOfFullTheMessageAndOkLeadOn) {
    ParkWithTank(100, GetParam().level);
    BusSetting& s = *setting;
    // The two panels exclude each other: one of them must show, whichever side of the limit the
    // tank is on.
    EXPECT_EQ(Shown(s.fuelAmoutSelectionPanel), GetParam().offered);
    EXPECT_EQ(Shown(s.fuelFillPanel), !GetParam().offered);
    // The amount panel's own way on is covered by the purchase tests, so the rest concerns the
    // message alone.
    if (GetParam().offered) return;
    EXPECT_TRUE(Shown(engine.Find("msgText")));
    EXPECT_FALSE(Shown(engine.Find("fillingText")));
    ASSERT_TRUE(Shown(s.okButtonFill)) << "a nearly full tank must not strand the bus";
    s.okButtonFill->GetComponent<Button>()->Click();
    EXPECT_FLOAT_EQ(Vehicle().fuelLevel, GetParam().level) << "OK for nothing adds nothing";
    EXPECT_FALSE(Body().frozen());
    EXPECT_EQ(Money(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Tank, FuelNearlyFull,
                         ::testing::Values(NearlyFullCase{95, false}, NearlyFullCase{100, false},
                                           NearlyFullCase{94.9f, true}));

// Unlike the fuel point tests, this fixture leaves fuelEnabled as it is, because the vehicle's own
// fuel step has to discover the empty tank.
class EmptyTank : public UpkeepScene {
protected:
    void RunDry(float capacity = 100) {
        LoadLevel();
        Vehicle().fuelCapacity = capacity;
        Vehicle().fuelLevel = 0;
        Frames(2);  // the vehicle's next fuel step finds the tank empty
    }
};

TEST_F(EmptyTank, StopsTheEngineAndTheGameBehindTheOffer) {
    RunDry();
    EXPECT_TRUE(Shown(setting->lowFuelPanel));
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_FALSE(Vehicle().engineRunning);
}

// Emergency fuel costs 100 and gives 50 units. Both presses act while the game is stopped, so the
// results are read without advancing time.
TEST_F(EmptyTank, EmergencyFuelRefusedAtNinetyNinePaidAtExactlyHundredOnce) {
    RunDry();
    BusSetting& s = *setting;
    save->WriteInt(keys::kMoney, 99);
    Press(s.lowFuelPanel, "PayButton");
    EXPECT_TRUE(Shown(s.lowMoneyPanel));
    EXPECT_EQ(engine.time().timeScale, 0) << "the game stays stopped";
    EXPECT_FLOAT_EQ(Vehicle().fuelLevel, 0);

    save->WriteInt(keys::kMoney, 100);
    Press(s.lowFuelPanel, "PayButton");
    EXPECT_EQ(Money(), 0);
    EXPECT_FLOAT_EQ(Vehicle().fuelLevel, 50);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(Shown(s.lowFuelPanel)) << "closed, so a second press cannot take another 100";
    EXPECT_FALSE(Vehicle().engineRunning) << "the player starts the engine";
}

// The usual 50 units are more than this tank of 40 holds, so it must read 40 and not 50.
TEST_F(EmptyTank, EmergencyFuelIsCutToASmallTank) {
    RunDry(40);
    setting->GiveEmergencyFuelReward();  // a granted advertisement: no money taken
    EXPECT_EQ(Money(), 1000);
    Frames(2);
    EXPECT_FLOAT_EQ(Vehicle().fuelLevel, 40);
}

// Skip starts time again but adds no fuel, so the next fuel step finds the tank at 0 and stops the
// game once more.
TEST_F(EmptyTank, SkipWithAnEmptyTankBringsTheOfferBack) {
    RunDry();
    Press(setting->lowFuelPanel, "SkipButton");
    EXPECT_FALSE(Shown(setting->lowFuelPanel));
    EXPECT_EQ(engine.time().timeScale, 1);
    Frames(2);
    EXPECT_TRUE(Shown(setting->lowFuelPanel));
    EXPECT_EQ(engine.time().timeScale, 0);
}

// The button just records which reward is wanted. Fuel comes from GiveEmergencyFuelReward, which
// this test does not call, so the tank and the money stay as they were.
TEST_F(EmptyTank, TheAdvertisementAsksForTheFuelRewardAndPaysNothingByItself) {
    RunDry();
    Press(setting->lowFuelPanel, "WatchAdButton");
    EXPECT_EQ(save->ReadString(keys::kRewardType), "FuelReward");
    EXPECT_FLOAT_EQ(Vehicle().fuelLevel, 0);
    EXPECT_EQ(Money(), 1000);
}

}  // namespace
}  // namespace bus::test
