// City parts: the second city behind its trigger or at a resume, and road patches.
#include <gtest/gtest.h>

#include "level/route_fixture.h"

namespace bus::test {
namespace {

using CityPart = RouteScene;

GameObject* HomeCity(LevelManager* m) { return m->homeCityobj; }

// The home city is hidden and not destroyed, since it is still read after the swap. The swap also
// writes the save, so that a later resume can bring up the second city directly.
TEST_F(CityPart, SecondCityTriggerSwapsTheCityOnceBehindTheLoadingOverlay) {
    StartRoute();
    GameObject* home = HomeCity(manager);
    ASSERT_NE(home, nullptr);

    MoveTo(car, kCityTrigger);
    EXPECT_TRUE(nextCities.empty()) << "a car does not fire it";
    // The car leaves the trigger before the bus arrives, so what follows is the bus's doing alone.
    MoveTo(car, {0, 0, -80});

    DriveTo(kCityTrigger);
    ASSERT_EQ(nextCities.size(), 1u);
    EXPECT_EQ(manager->nextCityobj, nextCities[0]);
    EXPECT_TRUE(nextCities[0]->activeInHierarchy());
    EXPECT_FALSE(home->activeSelf());
    EXPECT_EQ(save->ReadStringRef(keys::kSecondCity), "Yes");
    // This flag marks the trigger as used. It is what the second crossing below depends on.
    EXPECT_TRUE(cityTrigger->active);
    EXPECT_TRUE(setting->envLoadingImage->activeSelf());
    EXPECT_TRUE(buses[0].body->frozen());

    // The overlay and the hold on the bus must end together. A bus still frozen after the overlay
    // has gone could not be driven on.
    Advance(3.1);
    EXPECT_FALSE(setting->envLoadingImage->activeSelf());
    EXPECT_FALSE(buses[0].body->frozen());

    // The bus has to leave the trigger first, because a second entry is needed to show that
    // nothing happens again.
    DriveTo(kOpenRoad);
    DriveTo(kCityTrigger);
    EXPECT_EQ(nextCities.size(), 1u) << "the trigger fires once";
    EXPECT_FALSE(setting->envLoadingImage->activeSelf());
}

// "SecondCity" only counts on a resume, and both keys are compared exactly.
struct ResumeCase {
    // The two stored strings go in as they are. The two flags say whether the second city must be
    // up and whether the drop stops must show.
    const char* name;
    const char* save;
    const char* secondCity;
    bool secondCityMade;
    bool dropStops;
};

class CityPartResume : public RouteScene, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(CityPartResume, SecondCityAtTheStartWithoutTheOverlay) {
    const ResumeCase& c = GetParam();
    save->WriteString(keys::kSave, c.save);
    save->WriteString(keys::kSecondCity, c.secondCity);
    StartRoute();

    EXPECT_EQ(nextCities.size(), c.secondCityMade ? 1u : 0u);
    EXPECT_EQ(HomeCity(manager)->activeSelf(), !c.secondCityMade);
    EXPECT_EQ(homeBuilds[0], 1) << "the home city is made on every start";
    // The overlay and the freeze are sampled on each of 60 frames, as one look at the end would
    // miss an overlay that came and went.
    bool overlay = false;
    for (int f = 0; f < 60; ++f) {
        overlay = overlay || setting->envLoadingImage->activeSelf() || buses[0].body->frozen();
        Frames(1);
    }
    EXPECT_FALSE(overlay) << "no loading overlay at the start";
    EXPECT_EQ(drops->activeSelf(), c.dropStops);
    EXPECT_EQ(save->ReadStringRef(keys::kSecondCity), c.secondCity) << "nothing rewritten";
}

// The second city needs exactly "Yes" in both keys. The drop stops depend on the first key alone,
// so the last row shows them with the home city still up.
INSTANTIATE_TEST_SUITE_P(
    CityPartResume, CityPartResume,
    ::testing::Values(ResumeCase{"ResumeInTheSecondCity", "Yes", "Yes", true, true},
                      ResumeCase{"ResumeInTheHomeCity", "Yes", "No", false, true},
                      ResumeCase{"FreshStartIgnoresSecondCity", "No", "Yes", false, false},
                      ResumeCase{"NeverSavedIgnoresSecondCity", "", "Yes", false, false},
                      ResumeCase{"LowerCaseYesIsNoResume", "yes", "Yes", false, false},
                      ResumeCase{"LowerCaseSecondCity", "Yes", "yes", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A level resumed from a save point before the trigger crosses it again: the city it already has
// is not made a second time, and no loading overlay freezes the bus.
TEST_F(CityPart, ResumedSecondCityIsNotMadeAgainAtTheTrigger) {
    save->WriteString(keys::kSave, keys::kYes);
    save->WriteString(keys::kSecondCity, keys::kYes);
    StartRoute();
    ASSERT_EQ(nextCities.size(), 1u);

    DriveTo(kCityTrigger);
    // The trigger still counts as used although it made nothing, so the skipped swap is settled
    // and not left waiting for another crossing.
    EXPECT_TRUE(cityTrigger->active);
    EXPECT_EQ(nextCities.size(), 1u);
    EXPECT_EQ(manager->nextCityobj, nextCities[0]);
    EXPECT_FALSE(setting->envLoadingImage->activeSelf());
    EXPECT_FALSE(buses[0].body->frozen());
    EXPECT_TRUE(Logged("Level 0: the second city is already up"));
}

// A road patch follows the same steps as the city: the bus alone fires it, the old piece is
// hidden, and the overlay holds the bus. The difference is the save, which stays untouched.
TEST_F(CityPart, RoadPatchSwapsOnceBehindTheLoadingOverlay) {
    StartRoute();
    MoveTo(car, kPatchTrigger);
    EXPECT_TRUE(nextPatches.empty()) << "a car does not fire it";
    EXPECT_TRUE(homePatch->activeSelf());

    DriveTo(kPatchTrigger);
    ASSERT_EQ(nextPatches.size(), 1u);
    EXPECT_TRUE(nextPatches[0]->activeInHierarchy());
    EXPECT_FALSE(homePatch->activeSelf());
    EXPECT_TRUE(setting->envLoadingImage->activeSelf());
    EXPECT_TRUE(buses[0].body->frozen());
    EXPECT_EQ(save->ReadStringRef(keys::kSecondCity), "") << "patches are not saved";

    Advance(3.1);
    DriveTo(kOpenRoad);
    DriveTo(kPatchTrigger);
    EXPECT_EQ(nextPatches.size(), 1u);
    EXPECT_FALSE(setting->envLoadingImage->activeSelf());
}

TEST_F(CityPart, ALevelWithoutASecondCityTemplateLogsAndCarriesOn) {
    // The template is taken away before the scene starts. Both keys say "Yes", so the start does
    // try to make the second city.
    level1HasNextCity = false;
    save->WriteInt(keys::kLevel, 1);
    save->WriteString(keys::kSave, keys::kYes);
    save->WriteString(keys::kSecondCity, keys::kYes);
    StartRoute();
    // The stored level is 1, so the checks go to that level's manager. The home city is hidden
    // only once a replacement exists; otherwise the bus would stand in an empty world.
    EXPECT_EQ(managers[1]->nextCityobj, nullptr);
    EXPECT_TRUE(Logged("Level 1: nextCity has no template; nothing created"));
    EXPECT_TRUE(HomeCity(managers[1])->activeSelf()) << "nothing replaced it, so the city stays";
}

}  // namespace
}  // namespace bus::test
