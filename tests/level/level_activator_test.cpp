// The level object chosen in "Level": shown at scene load with its home city and route length, and
// level 0 when the save names no level.
#include <gtest/gtest.h>

#include "level/route_fixture.h"

namespace bus::test {
namespace {

// Each case stores a level index, builds the route scene and checks which level object ends up
// shown, both before and after the first frame. Stored indexes outside the list must fall back to
// level 0 and leave a log line. A separate test runs bare activators with an empty list and with a
// null entry, where nothing may be shown.
struct LevelCase {
    const char* name;
    int stored;
    int shown;
    const char* log;  // the line that says the index was replaced, or ""
};

class LevelActivatorChoice : public RouteScene, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelActivatorChoice, ShowsTheStoredLevelOnlyWithItsHomeCityAndRouteLength) {
    const LevelCase& c = GetParam();
    save->WriteInt(keys::kLevel, c.stored);
    BuildRoute();
    // Only the activator has read "Level" yet: the controller's start comes with the first frame.
    EXPECT_EQ(Logged(c.log), *c.log != '\0');
    // Checked before any frame has run, so the level must already be shown by the build itself.
    EXPECT_EQ(managers[c.shown]->gameObject().activeSelf(), true) << "shown at scene load";
    Frames(1);

    for (int i = 0; i < kLevels; ++i) {
        const bool shown = i == c.shown;
        EXPECT_EQ(managers[i]->gameObject().activeSelf(), shown) << "level " << i;
        // Counting the builds catches a city built twice for the shown level as well as one built
        // for a hidden level.
        EXPECT_EQ(homeBuilds[i], shown ? 1 : 0) << "level " << i;
        EXPECT_EQ(managers[i]->homeCityobj != nullptr, shown) << "level " << i;
    }
    EXPECT_TRUE(managers[c.shown]->homeCityobj->activeInHierarchy());
    // Route lengths differ by level, so the total tells which one was taken: level 2 gives 300,
    // and a fallback to level 0 gives 100.
    EXPECT_EQ(BusSetting::totalLevelDistance, 100 * (c.shown + 1));
    EXPECT_EQ(engine.FindWithTag("Level"), &managers[c.shown]->gameObject());
    EXPECT_EQ(setting->Bus->position(), starts[c.shown]->position()) << "the controller agrees on the level";
}

// With three levels the valid indexes are 0 to 2, so 3 and -1 are the nearest values outside the
// range on each side.
INSTANTIATE_TEST_SUITE_P(LevelActivatorChoice, LevelActivatorChoice,
                         ::testing::Values(LevelCase{"Zero", 0, 0, ""}, LevelCase{"Two", 2, 2, ""},
                                           LevelCase{"OnePastTheEnd", 3, 0, "Level 3 indexes none of 3 entries; using 0"},
                                           LevelCase{"Negative", -1, 0, "Level -1 indexes none of 3 entries; using 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

using LevelActivatorTest = EngineTest;

TEST_F(LevelActivatorTest, NoLevelObjectsLogsAndShowsNothing) {
    DescribeRouteClasses();
    auto store = KeyValueStore::InMemory();
    engine.store = store.get();
    // With an empty list index 4 is replaced by 0 as well, which is why the expected log line
    // names index 0.
    store->WriteInt(keys::kLevel, 4);
    GameObject* level = nullptr;
    engine.Instantiate([&](Engine& e) {
        GameObject* a = e.CreateObject("Activator");
        a->AddComponent<LevelActivator>();
        level = e.CreateObject("stray level");
        level->SetActive(false);
        return a;
    });
    Frames(1);
    EXPECT_FALSE(level->activeSelf());
    EXPECT_TRUE(engine.log().Contains("Activator: no level object for index 0"));

    auto* holey = engine.CreateObject("Holey")->AddComponent<LevelActivator>();
    // The list is filled before the next frame runs the activator. Index 0 is in range but null,
    // and the usable object at index 1 must not be taken instead.
    holey->Levels = {nullptr, level};
    store->WriteInt(keys::kLevel, 0);
    Frames(1);
    EXPECT_FALSE(level->activeSelf()) << "a missing entry shows nothing in its place";
    EXPECT_TRUE(engine.log().Contains("Holey: no level object for index 0"));
    // The store is a local of this test and the engine belongs to the fixture, so the engine must
    // let go of it before it is destroyed.
    engine.store = nullptr;
}

}  // namespace
}  // namespace bus::test
