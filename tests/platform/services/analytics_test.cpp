// Analytics: the event names and log lines of AnalyticsHandler, the dependency check and its
// continuation, and the JSON lines file (parsed back here, as the game itself never does).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frontend/analytics_handler.h"
#include "platform/services/local_services.h"
#include "platform/services/services_fixture.h"
#include "scenes/scene_list.h"

namespace bus {
namespace {

// Runs AnalyticsHandler in a real engine from the services fixture and checks what it leaves
// behind in the in-memory list of written events, the engine log and the JSON lines file in the
// save folder. Start() creates the handler and runs one frame, which sets the dependency check
// going on its own thread. Tests that need the outcome therefore run frames until dependencyStatus
// changes, while tests of plain events call the handler straight away. Settings the check or the
// events depend on must be in place before Start().
class Analytics : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RegisterComponentClasses();
    }
    AnalyticsHandler* Start() {
        auto* h = engine.CreateObject("AnalyticsHandler")->AddComponent<AnalyticsHandler>();
        Frames(1);
        return h;
    }
    // A missing file gives an empty list, because the first getline fails. A line that is not
    // complete JSON makes parse throw, which fails the calling test, so each event has to stay on
    // one line.
    std::vector<nlohmann::json> Lines(const char* file = LocalAnalytics::kFileName) {
        std::vector<nlohmann::json> out;
        std::ifstream in(folder / file);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(Analytics, EventsAreSentByTheirExactNamesAndSomeAreLoggedDifferently) {
    AnalyticsHandler* h = Start();
    struct Case {
        void (AnalyticsHandler::*op)(int);
        int num;
        std::string event;
        std::string logLine;  // empty: none
    };
    // Both strings are compared whole, odd spellings included. The level fail case is the one
    // where they differ: the event has a space before "level_3" and the log line an underscore.
    // The -1 shows that a negative number goes into the name with its sign.
    const std::vector<Case> cases = {
        {&AnalyticsHandler::LevelStart, 3, "levelstart_ level_3", "levelstart_ level_3"},
        {&AnalyticsHandler::LevelWinAnalytics, 3, "levelwin_ level_3", "levelwin_ level_3"},
        {&AnalyticsHandler::LevelFailAnalytics, 3, "levelfail_ level_3", "levelfail__level_3"},
        {&AnalyticsHandler::modeselectionAnalytics, 0, "mode_slected_ 0", ""},
        {&AnalyticsHandler::Onpausepressed, -1, "pausepressed_ level_-1", ""},
        {&AnalyticsHandler::BackToHomeAnalytics, 7, "back_home_ level_7", ""},
    };
    for (const Case& c : cases) {
        // The difference in total() counts just the lines this call logged, so an event with no
        // log line must add exactly 0.
        const std::size_t before = engine.log().total();
        (h->*c.op)(c.num);
        EXPECT_EQ(LocalServices::Of(engine).analytics().written().back(), c.event);
        EXPECT_EQ(engine.log().total() - before, c.logLine.empty() ? 0u : 1u) << c.event;
        if (!c.logLine.empty()) {
            EXPECT_EQ(engine.log().lines().back(), c.logLine);
        }
    }
    h->GameStartAnalytics();
    const auto lines = Lines();
    // Six cases and game_started make 7 lines, so starting the handler must not write an event of
    // its own.
    ASSERT_EQ(lines.size(), cases.size() + 1);
    for (const auto& j : lines) {
        EXPECT_TRUE(j["params"].is_object());
        EXPECT_TRUE(j["game_time"].is_number());
        // 1.6e9 seconds after the start of 1970 falls in September 2020, so a time counted from
        // the start of the run would fail here.
        EXPECT_GT(j["wall_time"].get<double>(), 1.6e9);
        EXPECT_EQ(j["session"], lines.front()["session"]);
    }
    EXPECT_EQ(lines.back()["name"], "game_started");
}

TEST_F(Analytics, AvailableSwitchesCollectionOnOnceAndALaterCopyDestroysItself) {
    AnalyticsHandler* h = Start();
    ASSERT_TRUE(FramesUntil([&] { return h->dependencyStatus == DependencyStatus::Available; }));
    EXPECT_TRUE(engine.log().Contains("Enabling data collection."));
    LocalServices& s = LocalServices::Of(engine);
    EXPECT_EQ(s.analytics().sessionTimeout(), 30 * 60);
    EXPECT_TRUE(s.app().instanceCreated());
    // The second handler gets two frames to start and remove itself. The first one must survive as
    // Instance, since other code reaches the handler through that pointer.
    engine.CreateObject("AnalyticsHandler")->AddComponent<AnalyticsHandler>();
    Frames(2);
    std::vector<AnalyticsHandler*> handlers;
    engine.FindAll(handlers);
    EXPECT_EQ(handlers, std::vector<AnalyticsHandler*>{h});
    EXPECT_EQ(AnalyticsHandler::Instance, h);
    int enabling = 0;
    for (const auto& line : engine.log().lines()) enabling += line == "Enabling data collection.";
    EXPECT_EQ(enabling, 1) << "initialised once per run";
}

TEST_F(Analytics, AnUnavailableServiceLogsOneErrorAndSwitchesNothingOn) {
    // The save folder's place is taken by a file: the check cannot fix that.
    LocalServices& s = LocalServices::Of(engine);
    const auto blocked = folder / "blocked";
    WriteFile(blocked, "x");
    // Has to come before Start(), whose frame sets the check going with the folder known at that
    // time.
    s.app().SetFolder(blocked.string());
    AnalyticsHandler* h = Start();
    // UnavailableOther is also the status held before the check has answered, so leaving it is the
    // sign that a result arrived.
    ASSERT_TRUE(FramesUntil([&] { return h->dependencyStatus != DependencyStatus::UnavailableOther; }));
    EXPECT_EQ(h->dependencyStatus, DependencyStatus::UnavailablePermission);
    EXPECT_TRUE(engine.log().Contains("Error: could not resolve all service dependencies: UnavailablePermission"));
    EXPECT_FALSE(engine.log().Contains("Enabling data collection."));
    EXPECT_FALSE(s.app().instanceCreated());
}

TEST_F(Analytics, ACheckThatLandsAfterItsComponentWasDestroyedDoesNothing) {
    AnalyticsHandler* h = Start();  // the check is under way on its thread
    engine.DestroyImmediate(&h->gameObject());
    LocalServices& s = LocalServices::Of(engine);
    // The sleep gives the thread real time to finish, and the frames after it give the engine the
    // chance to deliver the result. h is dangling from the destroy on, so only the log and the
    // services are looked at.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Frames(3);
    EXPECT_FALSE(engine.log().Contains("Enabling data collection."));
    EXPECT_FALSE(s.app().instanceCreated());
}

TEST_F(Analytics, PlayerSaysNoAndNothingIsWritten) {
    // The choice is stored before the handler starts. It stops events, not the dependency check,
    // which still reaches Available below.
    store->WriteString("Analytics", "Off");
    AnalyticsHandler* h = Start();
    ASSERT_TRUE(FramesUntil([&] { return h->dependencyStatus == DependencyStatus::Available; }));
    h->LevelStart(1);
    h->GameStartAnalytics();
    EXPECT_FALSE(std::filesystem::exists(folder / LocalAnalytics::kFileName));
    EXPECT_TRUE(LocalServices::Of(engine).analytics().written().empty());
}

TEST_F(Analytics, TheFileRotatesPastItsLimitAndANewSessionFollowsTheIdleTimeOut) {
    LocalAnalytics& a = LocalServices::Of(engine).analytics();
    // Small enough that 30 events overflow it. The size check then shows that the current file is
    // rotated before a line would take it past the limit.
    a.rotateBytes = 1000;
    for (int i = 0; i < 30; ++i) a.LogEvent("levelstart_ level_" + std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(folder / LocalAnalytics::kFileName), 1000u);
    const auto old = Lines(LocalAnalytics::kOldFileName);
    const auto current = Lines();
    ASSERT_FALSE(old.empty());
    EXPECT_EQ(current.back()["name"], "levelstart_ level_29");
    // Which event came last before the rotation depends on the line lengths, so only the 18
    // characters before the number are compared.
    EXPECT_EQ(old.back()["name"].get<std::string>().substr(0, 18), "levelstart_ level_");

    const std::string session = current.back()["session"];
    a.SetSessionTimeoutDuration(-1);  // any pause at all is past it
    a.LogEvent("game_started");
    EXPECT_NE(Lines().back()["session"], session);
}

}  // namespace
}  // namespace bus
