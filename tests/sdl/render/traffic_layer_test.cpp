// The toll boom as the window draws it: down, swinging up with "Tool", down again with "Back".
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "platform/anim/animator.h"
#include "rules/toot_plaza_trigger.h"
#include "sdl/render/traffic_layer.h"

namespace bus::test {
namespace {

using TollBoom = EngineTest;

TEST_F(TollBoom, FollowsTheBarrierAnimation) {
    GameObject* volume = engine.CreateObject("TollPlaza");
    auto* plaza = volume->AddComponent<TootPlazaTrigger>();
    auto* arm = engine.CreateObject("Boom", volume)->AddComponent<Animator>();
    // Both clips last 1.5 seconds and are started by their triggers, "Tool" and "Back".
    arm->clips.push_back({"Raise", 1.5, "Tool", false, {}});
    arm->clips.push_back({"Lower", 1.5, "Back", false, {}});
    plaza->toolPlazaAnimator = arm;
    Frames(2);
    EXPECT_EQ(sdl::TrafficLayer::BoomRaised(*plaza), 0.0f);
    plaza->GiveWay();
    Advance(0.75);
    // 0.75 of 1.5 seconds is half the swing; the tolerance of 0.05 allows 0.075 seconds of frame
    // rounding.
    EXPECT_NEAR(sdl::TrafficLayer::BoomRaised(*plaza), 0.5f, 0.05f) << "half way up";
    Advance(1.0);
    // After 1.75 seconds the clip is over, and the boom must stay up until "Back" is set.
    EXPECT_EQ(sdl::TrafficLayer::BoomRaised(*plaza), 1.0f);
    arm->SetTrigger("Back");
    Advance(2.0);
    EXPECT_EQ(sdl::TrafficLayer::BoomRaised(*plaza), 0.0f);
}

}  // namespace
}  // namespace bus::test
