// The built-in driver in the cab: it releases a pulled handbrake and starts the engine when the
// game shows the engine button, by pressing those buttons.
#include <gtest/gtest.h>

#include <string>

#include "app/autopilot/cab_controls.h"
#include "controls/cab_fixture.h"

namespace bus::test {
namespace {

using AutopilotCab = CabScene;

TEST_F(AutopilotCab, ReleasesTheHandbrakeAndStartsTheEngineItIsAskedTo) {
    Start();
    EXPECT_EQ(MindTheCab(*s), nullptr) << "nothing to do";
    s->HandBrake();
    EXPECT_EQ(std::string(MindTheCab(*s)), "handbrake released");
    EXPECT_FALSE(BusSetting::brake);

    vc->StopEngine();
    EXPECT_EQ(MindTheCab(*s), nullptr) << "no engine button shown: the game has not asked";
    s->StartSequence(&BusSetting::waitForSwitchEngineMsg);
    EXPECT_EQ(std::string(MindTheCab(*s)), "engine started");
    EXPECT_TRUE(vc->engineRunning);
    EXPECT_FALSE(s->engineStartButton->activeSelf());
}

}  // namespace
}  // namespace bus::test
