#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autopilot/autopilot.h"
#include "app/autoplay_run.h"
#include "app/game_session.h"
#include "level/bus_setting.h"
#include "state/first_run.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus {
namespace {

// A fresh save, level 0 played headless by the built-in driver, end to end.
TEST(AutoplayTest, FreshSaveLevelZeroPlaysToTheResults) {
    BusSetting::ResetShared();
    SessionOptions options;
    options.memoryStore = true;
    GameSession session(options);
    KeyValueStore& store = session.store();
    FirstRunSetup(store, session.engine().system());
    store.WriteInt(keys::kLevel, 0);
    ASSERT_TRUE(session.Start(session.engine().scenes().IndexOf(kGamePlayScene)));

    Autopilot* pilot = AddAutopilot(session.engine());
    std::vector<std::string> lines;
    pilot->report = [&](const std::string& line) { lines.push_back(line); };
    ASSERT_TRUE(PlayOneLevel(session.engine(), *pilot, 900)) << (lines.empty() ? "" : lines.back());

    EXPECT_GT(pilot->earnings(), 0);
    constexpr int kToll = 50;  // the city's toll plaza, paid on the way
    EXPECT_EQ(store.ReadInt(keys::kMoney), 1000 + pilot->earnings() - kToll) << "the earnings it printed, less the toll";
    const int units = store.ReadInt(keys::kDistance);
    EXPECT_GT(units, 40) << "a two-kilometre route";
    EXPECT_EQ(store.ReadInt(keys::kBusDistance), units);
    EXPECT_EQ(store.ReadInt(keys::kTireDistance), units);
    EXPECT_EQ(store.ReadString("LasVegas"), "unlocked");
    EXPECT_EQ(store.ReadString(keys::kSave), "No");

    auto said = [&](const std::string& start) {
        for (const auto& l : lines)
            if (l.rfind(start, 0) == 0) return true;
        return false;
    };
    for (const char* event : {"stop reached: pick-up stop", "fare:", "passengers boarded:", "stop reached: drop stop",
                              "passengers alighted", "level complete:"})
        EXPECT_TRUE(said(event)) << event;
}

}  // namespace
}  // namespace bus

namespace bus {
namespace {

// Every city's level can be driven end to end: the route, its stops and its parking fit a bus.
class AutoplayEveryCity : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayEveryCity, DrivesToTheResults) {
    BusSetting::ResetShared();
    SessionOptions options;
    options.memoryStore = true;
    GameSession session(options);
    FirstRunSetup(session.store(), session.engine().system());
    session.store().WriteInt(keys::kLevel, GetParam());
    ASSERT_TRUE(session.Start(session.engine().scenes().IndexOf(kGamePlayScene)));
    Autopilot* pilot = AddAutopilot(session.engine());
    std::string last;
    int charges = 0;  // money taken by fines and tolls, as the driver's books have it
    pilot->report = [&](const std::string& line) {
        last = line;
        if (line.rfind("money: ", 0) == 0 && line.find("(fine or charge)") != std::string::npos)
            charges += std::stoi(line.substr(7));
    };
    EXPECT_TRUE(PlayOneLevel(session.engine(), *pilot, 900)) << "level " << GetParam() << ": " << last;
    EXPECT_EQ(session.store().ReadString(keys::kSave), "No");
    // The driver brakes gently and answers the cabin's first complaint with the A/C or heater,
    // and its summary line says how happy the passengers ended up.
    EXPECT_GE(BusSetting::happyLevel, 96) << "level " << GetParam();
    EXPECT_NE(last.find(", happiness " + std::to_string(BusSetting::happyLevel)), std::string::npos) << last;
    // No red light or camera cost anything: only the toll plaza's 50 was taken.
    EXPECT_EQ(charges, -50) << "level " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Cities, AutoplayEveryCity, ::testing::Range(0, 11));

}  // namespace
}  // namespace bus
