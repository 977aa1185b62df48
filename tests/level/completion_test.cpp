// Level completion: the parking ring, the completion's stored results, the results count-up and
// its scoring, the buttons of the results, the next-city panels, and pause and resume.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "content/content_loader.h"
#include "level/completion_fixture.h"
#include "state/scene_names.h"

namespace bus::test {
namespace {

using ParkingRing = CompletionScene;
using CompletionStore = CompletionScene;
using CompletionButtons = CompletionScene;
using PauseGarage = CompletionScene;
using ScoreResults = CompletionScene;

// ---- the ring -------------------------------------------------------------------------------

TEST_F(ParkingRing, FullOnTheHundredAndFirstStayAndEmptiedByALeave) {
    // The ring grows by 0.01 for each physics step the bus stays in the spot. Leaving throws all
    // of it away, so stays from two visits do not add up.
    StartCompletion();
    Advance(1.1);

    car->GetComponent<Rigidbody>()->Teleport(kSpot, 0);  // traffic standing in the spot counts for nothing
    Step(10);
    EXPECT_EQ(parking->fill(), 0.0f);
    EXPECT_FALSE(Shown(ring));
    car->GetComponent<Rigidbody>()->Teleport(kCarPark, 0);
    Step(3);

    // Half way in, then out: the ring empties and hides.
    PutBus(0, kSpot);
    // The contact may take a few steps to be reported, so the loop waits for the first fill, at
    // most 5 steps. The counts below start from that first stay.
    for (int i = 0; i < 5 && parking->fill() == 0; ++i) Step();
    ASSERT_FLOAT_EQ(ring->fillAmount(), 0.01f) << "the first stay";
    EXPECT_TRUE(Shown(ring));
    // 1 + 49 = 50 stays. The sum is built from small float steps, hence the tolerance around 0.5.
    Step(49);
    EXPECT_NEAR(ring->fillAmount(), 0.5f, 1e-4);
    PutBus(0, {0, 0, 0});
    Step(3);
    EXPECT_EQ(ring->fillAmount(), 0.0f);
    EXPECT_FALSE(Shown(ring));

    // Back in: from empty again, the 100th stay is still short of full, the 101st completes.
    PutBus(0, kSpot);
    for (int i = 0; i < 5 && parking->fill() == 0; ++i) Step();
    ASSERT_FLOAT_EQ(ring->fillAmount(), 0.01f);
    // 1 + 99 = 100 stays. Adding 0.01f a hundred times in float ends just below 1, so the ring is
    // not yet full and one more stay is needed.
    Step(99);
    EXPECT_LT(ring->fillAmount(), 1.0f);
    EXPECT_FALSE(parking->isComplete);
    EXPECT_FALSE(buses[0].body->frozen());
    Step();
    // The fill reads exactly 1 although 101 steps of 0.01 would go past it, so the value is
    // capped.
    EXPECT_EQ(ring->fillAmount(), 1.0f);
    EXPECT_TRUE(parking->isComplete);
    EXPECT_TRUE(buses[0].body->frozen()) << "the staying bus is held";
    EXPECT_TRUE(Shown(setting->levelCompletePanel));
}

// ---- completing once --------------------------------------------------------------------------

struct OnceCase {
    const char* name;
    bool doorFirst;  // the door button after the drop-off, then the spot; else the reverse
};

class CompletionOnce : public CompletionScene, public ::testing::WithParamInterface<OnceCase> {};

// The level can be completed by the door button or by the ring, and a player may do both.
// Whichever comes second must not add the distances or pay the money again.
TEST_P(CompletionOnce, EitherPathCompletesTheLevelOnce) {
    save->WriteInt(keys::kBusDistance, 100);
    StartCompletion();
    Advance(1.1);
    BusSetting::totalLevelDistance = 1234;
    BusSetting::happyLevel = 90;
    setting->totalFare = 150;
    // The operation is looked up by name in the registry, so the test also fails if it is no
    // longer registered.
    const OpInfo* complete = Describe<Parking>("Parking").Op("Complete");
    ASSERT_NE(complete, nullptr);

    if (GetParam().doorFirst) {
        ASSERT_TRUE(complete->call(parking, Value{}));
        EXPECT_TRUE(buses[0].body->frozen()) << "the door path holds the controller's bus";
        buses[0].body->SetFrozen(false);  // let it reach the spot while the results count
        PutBus(0, kSpot);
        // 120 steps are more than the 101 stays the ring needs, with room for the contact to be
        // reported.
        Step(120);
        EXPECT_EQ(ring->fillAmount(), 1.0f) << "the ring fills, and finds the level complete";
    } else {
        ParkUntilComplete();
        ASSERT_TRUE(complete->call(parking, Value{}));
    }
    EXPECT_TRUE(Logged("LasVegas")) << "Complete() logs the city it unlocks";
    RunResults();

    // 100 + 150 = 250, while a second completion would give 400. The other two counters start at 0
    // and must hold 150 for the same reason.
    EXPECT_EQ(save->ReadInt(keys::kBusDistance), 250);
    EXPECT_EQ(save->ReadInt(keys::kTireDistance), 150);
    EXPECT_EQ(save->ReadInt(keys::kDistance), 150);
    EXPECT_EQ(save->ReadInt(keys::kMoney), kStartMoney + 4981) << "the earnings are paid once";
    EXPECT_EQ(engine.time().timeScale, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Completion, CompletionOnce,
                         ::testing::Values(OnceCase{"DoorThenParking", true}, OnceCase{"ParkingThenDoor", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what the completion stores --------------------------------------------------------------

TEST_F(CompletionStore, UnlocksStoresTheDistancesAndEndsTheResume) {
    save->WriteInt(keys::kBusDistance, 700);
    save->WriteInt(keys::kTireDistance, 49950);
    save->WriteInt(keys::kDistance, 5000);
    StartCompletion();
    Advance(1.1);
    // These keys are written after the start, because with them in the save the level would have
    // begun as a resume. Completing must set both back, or the next start would resume a finished
    // level.
    save->WriteString(keys::kSave, keys::kYes);  // as a save point on the way did
    save->WriteString(keys::kSecondCity, keys::kYes);
    setting->totalFare = 200.9f;
    // The bus must be clean beforehand, or the check that completion makes it dirty would prove
    // nothing.
    ASSERT_FALSE(BusSetting::isWashAble);

    ParkUntilComplete();

    EXPECT_EQ(save->ReadString("LasVegas"), "unlocked");
    EXPECT_EQ(setting->levelActiveName, "LasVegas");
    // The fraction is dropped before adding: 700 + 200 = 900. That lies in the first wear band,
    // which is why the power below reads 90.
    EXPECT_EQ(save->ReadInt(keys::kBusDistance), 900) << "200.9 units count as 200";
    EXPECT_EQ(save->ReadInt(keys::kTireDistance), 50150);
    EXPECT_EQ(save->ReadInt(keys::kDistance), 5200);
    EXPECT_EQ(save->ReadInt(keys::kEnginePower), 90);
    EXPECT_TRUE(BusSetting::isWashAble) << "the bus is dirty for the next level";
    EXPECT_EQ(save->ReadString(keys::kSave), keys::kNo);
    EXPECT_EQ(save->ReadString(keys::kSecondCity), keys::kNo);
    EXPECT_FALSE(Shown(setting->controls));
    EXPECT_TRUE(Shown(setting->levelCompletePanel));
    EXPECT_EQ(setting->enginePowerSlider->value(), 90.0f) << "the condition display is refreshed";
    // 5000 + 200 = 5200, padded to five digits. Adding the level's units to a total that already
    // holds them would show 05400.
    EXPECT_EQ(setting->totalFareText->text, "05200") << "the level's units are counted once on the counter";
}

struct WearCase {
    const char* name;
    int busDistanceBefore;
    float fare;
    int powerBefore;
    int powerAfter;
};

class CompletionWear : public CompletionScene, public ::testing::WithParamInterface<WearCase> {};

// Completion is called directly, since only the stored figures matter here. The new bus distance
// is the old one plus the fare, and the band it lands in decides the power.
TEST_P(CompletionWear, EnginePowerFollowsTheBandOfTheNewBusDistance) {
    const WearCase& c = GetParam();
    save->WriteInt(keys::kBusDistance, c.busDistanceBefore);
    save->WriteInt(keys::kEnginePower, c.powerBefore);
    StartCompletion();
    setting->totalFare = c.fare;
    parking->Complete();
    EXPECT_EQ(save->ReadInt(keys::kEnginePower), c.powerAfter);
}

// A band sets a fixed power and does not subtract from the old one: 700 + 1200 = 1900 goes from
// 100 straight to 80. The first band runs from 800 to 1000 with both ends included. Between bands
// nothing changes, so 700 + 400 = 1100 keeps 100 and 900 + 300 = 1200 keeps 90. At 5001 the last
// band is over and 50 stays.
INSTANTIATE_TEST_SUITE_P(
    Completion, CompletionWear,
    ::testing::Values(WearCase{"IntoTheFirstBand", 700, 200, 100, 90},
                      WearCase{"JumpsOverTheFirstBand", 700, 400, 100, 100},
                      WearCase{"CrossesTwoBandsAndLandsInTheSecond", 700, 1200, 100, 80},
                      WearCase{"LowerBoundIncluded", 799, 1, 100, 90},
                      WearCase{"UpperBoundIncluded", 999, 1, 100, 90},
                      WearCase{"StaysOutsideTheBands", 900, 300, 90, 90},
                      WearCase{"ThirdBand", 2700, 150, 80, 70},
                      WearCase{"FourthBand", 3500, 500, 70, 60},
                      WearCase{"LastBand", 4000, 1000, 60, 50},
                      WearCase{"PastTheLastBand", 4990, 11, 50, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the results ------------------------------------------------------------------------------

TEST_F(ScoreResults, OneLineEveryHalfSecondThenTimeStops) {
    save->WriteInt(keys::kBusDistance, 3850);  // the completion wears the engine to 60
    StartCompletion();
    Advance(1.1);
    BusSetting::totalLevelDistance = 1234;
    BusSetting::pessengerCount = 45;
    BusSetting::happyLevel = 90;
    setting->totalFare = 100;
    parking->Complete();
    // The distance is shown at once, without waiting for the count-up.
    EXPECT_EQ(setting->distanceLevelText->text, "1234");

    BusSetting& s = *setting;
    // Counting stops at the first hidden line, so lines that appear out of order give too small a
    // number.
    const auto shownLines = [&] {
        int n = 0;
        for (bool shown : {Shown(s.totalScoreText), Shown(s.fineText), Shown(s.happyLevelImage),
                           Shown(s.busConditionImage), Shown(s.youEarnText), Shown(s.buttonsComplete)}) {
            if (!shown) break;
            ++n;
        }
        return n;
    };
    // Starting at 0.25 s puts each look half way between two lines: none at 0.25 s, one at 0.75 s,
    // five at 2.75 s. A frame more or less then makes no difference.
    Run(0.25);
    for (int line = 0; line < 6; ++line) {
        EXPECT_EQ(shownLines(), line) << "at " << 0.25 + 0.5 * line << " s";
        // The money is stored together with the fifth line, the earnings, and not at the moment of
        // completion. Leaving the results before that line is therefore not the same as seeing
        // them out.
        EXPECT_EQ(save->ReadInt(keys::kMoney), line < 5 ? kStartMoney : kStartMoney + 4981) << "line " << line;
        EXPECT_EQ(engine.time().timeScale, 1.0) << "line " << line;
        Run(0.5);
    }
    EXPECT_EQ(shownLines(), 6);
    EXPECT_EQ(engine.time().timeScale, 0.0) << "the game stands still behind the results";

    EXPECT_EQ(s.totalScoreText->text, "5535");
    EXPECT_EQ(s.fineText->text, "554");
    EXPECT_FLOAT_EQ(s.happyLevelImage->fillAmount(), 0.9f);
    // 3850 + 100 = 3950 falls in the band that sets the power to 60, and 60 is below the 65 needed
    // for the full picture. With the power from before the wear, 100, the full picture would show.
    EXPECT_EQ(s.busConditionImage->sprite, &lowPower) << "read after the engine wear to 60";
    EXPECT_EQ(s.youEarnText->text, "4981");
    EXPECT_EQ(s.moneyText->text, "5981") << "the money text shows the earnings";

    // Frames still run, but game time must not move by any amount.
    const double stoppedAt = engine.time().gameTime;
    Frames(30);
    EXPECT_EQ(engine.time().gameTime, stoppedAt);
}

// The first line of numbers goes in and the second is expected out. The ticket price comes from
// the route's length, the total from tickets and passengers, and happiness splits the total into
// earnings and fine.
struct ScoreCase {
    const char* name;
    int levelDistance, passengers, happiness;
    int ticket, total, fine, earn;
};

class ScoreTable : public CompletionScene, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreTable, TotalFineAndEarningsPaidIntoMoney) {
    const ScoreCase& c = GetParam();
    StartCompletion();
    BusSetting::totalLevelDistance = c.levelDistance;
    BusSetting::pessengerCount = c.passengers;
    BusSetting::happyLevel = c.happiness;
    parking->Complete();
    RunResults();
    EXPECT_EQ(BusSetting::ticketPrice, c.ticket);
    EXPECT_EQ(setting->totalScore, c.total);
    EXPECT_EQ(setting->fineScore, c.fine);
    EXPECT_EQ(setting->earnScore, c.earn);
    EXPECT_EQ(setting->youEarnText->text, std::to_string(c.earn));
    // The earnings are added with their sign, so at -553 the stored money drops from 1000 to 447.
    EXPECT_EQ(save->ReadInt(keys::kMoney), kStartMoney + c.earn);
}

// 1234 / 10 = 123; 45 x 123 = 5535; 5535 x 90 / 100 = 4981 (4981.5 truncated); fine 5535 - 4981 = 554.
// At -10: 5535 x -10 / 100 = -553 (toward zero), so the fine is 6088 and the earnings -553.
INSTANTIATE_TEST_SUITE_P(Score, ScoreTable,
                         ::testing::Values(ScoreCase{"Example", 1234, 45, 90, 123, 5535, 554, 4981},
                                           ScoreCase{"AllHappy", 1234, 45, 100, 123, 5535, 0, 5535},
                                           ScoreCase{"NobodyHappy", 1234, 45, 0, 123, 5535, 5535, 0},
                                           ScoreCase{"NegativeHappinessCostsMoney", 1234, 45, -10, 123, 5535,
                                                     6088, -553},
                                           ScoreCase{"RouteShorterThanTen", 9, 45, 90, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the results' buttons ----------------------------------------------------------------------

TEST_F(CompletionButtons, RestartReloadsTheLevelWhichStillWantsAWash) {
    StartCompletion();
    Advance(1.1);
    // This shows that the bus was clean before completion, so the wash offered after the restart
    // comes from completing the level. The dirty flag is static and survives the reload.
    ASSERT_TRUE(Shown(pickups)) << "a clean bus goes straight to the pick-up";
    parking->Complete();
    RunResults();
    setting->Restart();
    // Time must run again before the new scene starts. At a scale of 0 its one-second wait would
    // never end.
    EXPECT_EQ(engine.time().timeScale, 1.0);
    Frames(1);
    // The load takes effect during the frame, not inside the call. The rebuild also renews the
    // fixture's pointers, so the checks below look at the new scene.
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(Shown(setting->levelCompletePanel)) << "a new scene, without the results";
    EXPECT_EQ(engine.scenes().activeName(), kGamePlayScene);
    Advance(1.1);
    EXPECT_FALSE(Shown(pickups)) << "the dirty bus is offered a wash first";
}

TEST_F(CompletionButtons, HomeLoadsTheMainMenu) {
    StartCompletion();
    parking->Complete();
    RunResults();
    setting->Home();
    EXPECT_EQ(engine.time().timeScale, 1.0);
    Frames(1);
    EXPECT_EQ(engine.scenes().activeName(), kMainMenuScene);
}

// Next only opens a panel; the scene changes when a level is picked there. Time has to run again
// here too, since the results had stopped it.
TEST_F(CompletionButtons, NextShowsThePanelAndALevelChosenThereLoadsGamePlay) {
    StartCompletion();
    parking->Complete();
    RunResults();
    setting->Next();
    EXPECT_EQ(engine.time().timeScale, 1.0);
    EXPECT_TRUE(Shown(panels["lasVegas"]));
    Frames(1);
    EXPECT_EQ(builds, 1) << "the panel keeps the scene";

    // The levels are numbered from 0, so the count itself is the first number past the end.
    setting->SelectLevel(kLevels);  // no such level: nothing stored, nothing loaded
    Frames(1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(save->ReadInt(keys::kLevel), 0);
    EXPECT_TRUE(Logged("SelectLevel: no level 3"));

    setting->SelectLevel(1);
    EXPECT_EQ(save->ReadInt(keys::kLevel), 1);
    Frames(2);  // the load at the end of the first, the level start in the second
    EXPECT_EQ(builds, 2);
    EXPECT_NEAR(Vec3::Distance(buses[0].object->position(), starts[1]->position()), 0, 1e-3)
        << "the new level starts at its own start";
}

class CompletionNextCity : public CompletionScene, public ::testing::WithParamInterface<int> {};

// Every level of the shipped content unlocks a city whose panel Next shows, so the player is
// never left without a way on; the last level unlocks nothing and shows nothing.
TEST_P(CompletionNextCity, NextShowsThePanelOfTheCityThisLevelUnlocks) {
    const int level = GetParam();
    // A level number beyond the shipped content makes at() throw, which fails the test instead of
    // reading past the end.
    const std::string city = LoadContent().levels.at(level).finalParking.unlockedCityName;
    if (level < 10) {
        ASSERT_FALSE(city.empty()) << "level " << level << " unlocks nothing";
    }
    // The panel fields are named like the cities with a small first letter, so "LasVegas" becomes
    // "lasVegas". The cast keeps tolower within the range it is defined for.
    std::string field = city;
    if (!field.empty()) field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));

    StartCompletion();
    // The small scene stands in for every level, with just the city's name swapped in before
    // completion.
    parking->unlockedCityName = city;
    parking->Complete();
    RunResults();
    setting->Next();

    if (!city.empty()) {
        EXPECT_EQ(save->ReadString(city), "unlocked");
        ASSERT_TRUE(panels.count(field)) << "no panel for " << city;
    }
    // Checking all panels catches a second one left open. For a level that unlocks nothing the
    // field is empty and matches no name, so all of them must be hidden.
    for (const auto& [name, panel] : panels) EXPECT_EQ(Shown(panel), name == field) << name;
}

// The upper end of the range is left out, so this runs levels 0 to 10.
INSTANTIATE_TEST_SUITE_P(Completion, CompletionNextCity, ::testing::Range(0, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// ---- pause and resume -------------------------------------------------------------------------

TEST_F(PauseGarage, PauseStopsTimeAndResumeSwapsInTheChosenBusWhereTheOldOneStood) {
    // Pausing hands the bus's pose to the level's start marker, and resuming places the selected
    // bus at that marker. This is how another bus can take over the same spot.
    StartCompletion();
    Advance(1.1);
    // A fresh start leaves the controls hidden, so they are shown first. Otherwise the check that
    // pausing hides them would pass on its own.
    setting->controls->SetActive(true);
    BusSetting& s = *setting;
    const auto pauseAt = [&](Vec3 at, float heading) {
        PutBus(0, at, heading);
        Step(2);
        s.Pause();
        EXPECT_EQ(engine.time().timeScale, 0.0);
        EXPECT_TRUE(Shown(s.pausePanel));
        EXPECT_FALSE(Shown(s.controls));
        EXPECT_FALSE(Shown(s.driveCameraObject));
        EXPECT_TRUE(Shown(s.busSelectionCamera));
        EXPECT_FALSE(Shown(s.Maps));
        EXPECT_TRUE(Shown(s.BusesSelection[0])) << "the garage shows the driven bus";
        EXPECT_EQ(s.oldBus, 0);
        // The marker, not just the bus, must now be at the paused place, because the resume reads
        // it from there.
        EXPECT_NEAR((starts[0]->position() - at).Length(), 0, 1e-3);
        const double t = engine.time().gameTime;
        Frames(20);
        EXPECT_EQ(engine.time().gameTime, t);
    };
    // Whatever follows the bus has to point at the resumed one, including the route line and the
    // drive camera. A reference left on the old bus would go on tracking an object that is put
    // away.
    const auto expectResumed = [&](int bus) {
        EXPECT_EQ(engine.time().timeScale, 1.0);
        EXPECT_EQ(s.Bus, buses[bus].object);
        EXPECT_FALSE(Shown(s.pausePanel));
        EXPECT_TRUE(Shown(s.controls));
        EXPECT_TRUE(Shown(s.driveCameraObject));
        EXPECT_FALSE(Shown(s.busSelectionCamera));
        EXPECT_TRUE(Shown(s.Maps));
        for (GameObject* display : s.BusesSelection) EXPECT_FALSE(Shown(display)) << display->name;
        EXPECT_EQ(line->Player, buses[bus].object);
        EXPECT_EQ(s.driveCamera->target(), buses[bus].object);
    };

    // Resumed without a choice: the same bus, where it was, and time runs again.
    line->Player = nullptr;
    pauseAt({12, 0, 30}, 45);
    s.Resume();
    // The route line's player was cleared before the pause, so finding the bus there shows that
    // the resume sets it even when the bus is unchanged.
    expectResumed(0);
    EXPECT_NEAR((buses[0].object->position() - Vec3{12, 0, 30}).Length(), 0, 1e-3);
    const double t = engine.time().gameTime;
    Frames(5);
    EXPECT_GT(engine.time().gameTime, t);

    // Bus 2 chosen in the garage: it takes the place of bus 0, which is put away.
    pauseAt({-20, 0, 10}, 90);
    // The choice is stored while the game is paused, and the resume reads it from the save.
    save->WriteInt(keys::kSelectedBus, 2);  // what the garage's select button stores
    s.Resume();
    expectResumed(2);
    EXPECT_FALSE(Shown(buses[0].object));
    EXPECT_TRUE(Shown(buses[2].object));
    EXPECT_NEAR((buses[2].object->position() - Vec3{-20, 0, 10}).Length(), 0, 1e-3);
    // The heading travels with the position, so the new bus faces the way the old one did.
    EXPECT_NEAR(buses[2].object->heading(), 90, 1e-2);
}

}  // namespace
}  // namespace bus::test
