// The animator (triggers, clip events, the inverse-kinematics pass) and the line renderer.
#include <gtest/gtest.h>

#include <array>
#include <span>

#include "common/alloc_counter.h"
#include "common/engine_fixture.h"
#include "platform/anim/animator.h"
#include "platform/anim/line_renderer.h"
#include "platform/ui/button.h"

namespace bus::test {
namespace {

class AnimatorTest : public EngineTest {
protected:
    Animator* anim = nullptr;
    int ends = 0;

    void SetUp() override {
        anim = engine.CreateObject("door")->AddComponent<Animator>();
        // The fields are name, length in seconds, trigger, looping flag and end event. Neither
        // door clip loops, and Close has no event, so ends counts finished openings only.
        anim->clips.push_back({"Open", 1.0, "DoorOpen", false, [this] { ++ends; }});
        anim->clips.push_back({"Close", 1.0, "DoorClose", false, nullptr});
        Frames(1);
    }
};

TEST_F(AnimatorTest, EndEventFiresOnceAfterLengthOverSpeed) {
    anim->speed = 2;
    anim->SetTrigger("DoorOpen");
    // At speed 2 the 1 s clip takes 0.5 s. After 0.45 s it stands at 0.45 x 2 = 0.9, and the next
    // 0.1 s carries it over the end.
    Advance(0.45);
    EXPECT_EQ(anim->currentClipName(), "Open");
    EXPECT_NEAR(anim->normalizedTime(), 0.9, 0.05);
    EXPECT_EQ(ends, 0);
    Advance(0.1);
    EXPECT_EQ(ends, 1);
    Advance(3);
    EXPECT_EQ(ends, 1) << "a clip that holds its pose ends once";
    EXPECT_EQ(anim->normalizedTime(), 1.0);
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZeroAndWhenDisabled) {
    anim->SetTrigger("DoorOpen");
    // One frame lets the animator take up the trigger, so the clip is running before time stops.
    // The 120 frames and the 2 s that follow would each be enough to finish it.
    Frames(1);
    engine.time().timeScale = 0;
    Frames(120);
    EXPECT_EQ(ends, 0) << "paused game";
    engine.time().timeScale = 1;
    anim->SetEnabled(false);
    Advance(2);
    EXPECT_EQ(ends, 0) << "disabled";
    EXPECT_LT(anim->normalizedTime(), 0.1);
}

TEST_F(AnimatorTest, TriggersNoClipAnswersOrAlreadyPlayingDoNothing) {
    anim->SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(anim->currentClipName(), "") << "unknown trigger";

    anim->SetTrigger("DoorOpen");
    Advance(0.5);
    anim->SetTrigger("DoorOpen");  // again while opening: no restart
    // 0.5 + 0.6 = 1.1 s passes the end of the 1 s clip. Had the second trigger restarted it, it
    // would stand at 0.6 and ends would still be 0.
    Advance(0.6);
    EXPECT_EQ(ends, 1);

    anim->SetTrigger("DoorClose");
    // A trigger waits for the animator's next frame, so setting and resetting it before that frame
    // leaves Open in place.
    anim->ResetTrigger("DoorClose");  // taken back before the animator acted on it
    Frames(1);
    EXPECT_EQ(anim->currentClipName(), "Open");
    anim->SetTrigger("DoorClose");
    Frames(1);
    EXPECT_EQ(anim->currentClipName(), "Close");
}

TEST_F(AnimatorTest, LoopFiresEveryCycleAndItsEventCanStopIt) {
    // The wiper: a looping sweep whose end-of-sweep event disables the animator once the wiper
    // is switched off, so it stops at the end of the running sweep.
    bool wiperOn = true;
    int sweeps = 0;
    auto* wiper = engine.CreateObject("wiper")->AddComponent<Animator>();
    wiper->clips.push_back({"Sweep", 1.0, "", true, nullptr});
    wiper->clips[0].onEnd = [&] {
        ++sweeps;
        if (!wiperOn) wiper->SetEnabled(false);
    };
    wiper->defaultClip = 0;
    Frames(1);
    Advance(3.05);
    EXPECT_EQ(sweeps, 3);
    wiper->speed = 2;
    // The 3.05 s left the fourth sweep at 0.05. One second at speed 2 adds 2.0, so two more sweeps
    // end.
    Advance(1.0);
    EXPECT_EQ(sweeps, 5);
    wiperOn = false;
    // From 0.05 the sweep reaches 0.05 + 0.3 x 2 = 0.65 with the wiper off. The second 0.3 s takes
    // it past 1, where the event disables the very animator that is calling it.
    Advance(0.3);
    EXPECT_TRUE(wiper->enabled()) << "mid-sweep";
    Advance(0.3);
    EXPECT_FALSE(wiper->enabled()) << "at the end of the sweep";
    EXPECT_EQ(sweeps, 6);
    Advance(2);
    EXPECT_EQ(sweeps, 6);
}

struct HandReader : Component {
    Animator* anim = nullptr;
    int passes = 0;
    // The left-hand weight lies outside the range on purpose: it reads back as 1.0, so weights are
    // clamped. The test must set anim before it switches the pass on.
    void OnIkPass(int) override {
        ++passes;
        anim->SetIKPositionWeight(IkGoal::LeftHand, 1.5f);
        anim->SetIKPosition(IkGoal::RightHand, {1, 2, 3});
    }
};

TEST_F(AnimatorTest, IkPassCallsTheObjectsComponents) {
    auto* hands = anim->gameObject().AddComponent<HandReader>();
    hands->anim = anim;
    Frames(3);
    EXPECT_EQ(hands->passes, 0) << "off unless asked for";
    anim->ikPass = true;
    Frames(3);
    EXPECT_EQ(hands->passes, 3);
    EXPECT_EQ(anim->IKPositionWeight(IkGoal::LeftHand), 1.0f);
    EXPECT_EQ(anim->IKPosition(IkGoal::RightHand), (Vec3{1, 2, 3}));
}

TEST_F(AnimatorTest, SteadyPlaybackAndClicksAllocateNothing) {
    if (!CounterWorks()) GTEST_SKIP() << "another allocation counter is in use";
    auto* wiper = engine.CreateObject("wiper")->AddComponent<Animator>();
    int sweeps = 0;
    wiper->clips.push_back({"Sweep", 0.5, "", true, [&] { ++sweeps; }});
    wiper->defaultClip = 0;
    auto* button = engine.CreateObject("b")->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    Frames(10);
    long n = AllocationsDuring([&] {
        for (int i = 0; i < 120; ++i) {
            // The two triggers alternate, because one for the clip already playing would do
            // nothing.
            anim->SetTrigger(i % 2 ? "DoorOpen" : "DoorClose");
            button->Click();
            engine.Frame(kFrame);
        }
    });
    EXPECT_EQ(n, 0);
    EXPECT_GT(sweeps, 3);
    EXPECT_EQ(clicks, 120);
}

// ---------------------------------------------------------------------------------------------
// Line renderer

TEST(LineRenderer, PositionsOutsideTheCountAreIgnored) {
    LineRenderer line;
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 0, 1});
    // With a count of 2 the valid indices are 0 and 1, so 2 is the first one past the end. Reading
    // outside the count gives a zero vector, and a negative count becomes 0.
    line.SetPosition(2, {9, 9, 9});
    line.SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), (Vec3{1, 0, 1}));
    EXPECT_EQ(line.GetPosition(5), Vec3{});
    line.SetPositionCount(-3);
    EXPECT_EQ(line.positionCount(), 0);
}

// The route line: rebuilt from the route every frame, shorter as the bus goes on.
struct RouteLine : Component {
    LineRenderer* line = nullptr;
    std::array<Vec3, 64> route{};
    int frame = 0;
    void OnFrame() override {
        // Shrinks from 64 points to 25 over 40 frames, then jumps back to 64. Every third frame
        // SetPositions is also called, with one point fewer than the count just set.
        int n = 64 - frame % 40;
        line->SetPositionCount(n);
        for (int i = 0; i < n; ++i) line->SetPosition(i, route[i]);
        if (frame % 3 == 0) line->SetPositions(std::span<const Vec3>(route.data(), n - 1));
        ++frame;
    }
};

class LineRendererTest : public EngineTest {};

TEST_F(LineRendererTest, UpdatingEveryFrameAllocatesNothing) {
    if (!CounterWorks()) GTEST_SKIP() << "another allocation counter is in use";
    GameObject* o = engine.CreateObject("route");
    auto* route = o->AddComponent<RouteLine>();
    route->line = o->AddComponent<LineRenderer>();
    for (int i = 0; i < 64; ++i) route->route[i] = {float(i), 0, float(i) * 2};
    Frames(2);  // warm-up: the list grows to its largest
    // 200 frames are five full cycles of the 40-frame pattern, each growing back to 64 points.
    long n = AllocationsDuring([&] { Frames(200); });
    EXPECT_EQ(n, 0);
    EXPECT_GT(route->line->positionCount(), 0);
    EXPECT_EQ(route->line->GetPosition(3), (Vec3{3, 0, 6}));
}

}  // namespace
}  // namespace bus::test
