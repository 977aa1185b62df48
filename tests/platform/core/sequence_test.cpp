/*
 * Pins down when a component's sequences and timers run and what ends them. A sequence runs up to
 * its first wait inside StartSequence, and a later engine frame resumes it once that wait is over;
 * Invoke and InvokeRepeating call a plain method instead. The tests drive the frames by hand, 60
 * to the second, and read progress from the counters in Waiter. The size of engine.sequences()
 * shows whether a sequence is left behind.
 */
#include <gtest/gtest.h>

#include "common/engine_fixture.h"

namespace bus::test {
namespace {

// A component whose sequences record what they did.
class Waiter : public Component {
public:
    int steps = 0;
    int repeats = 0;
    Sequence GameWait(double s) {
        co_await Seconds(s);
        ++steps;
    }
    Sequence RealWait(double s) {
        co_await RealSeconds(s);
        ++steps;
    }
    Sequence FrameWait() {
        ++steps;
        co_await NextFrame();
        ++steps;
    }
    Sequence Repeat() {  // restarts itself at the end of each step, like the brake meter
        co_await Seconds(0.2);
        ++repeats;
        // The new copy runs at once up to its own wait, so the wait at the top is what keeps this
        // from recursing without end.
        StartSequence(&Waiter::Repeat);
    }
    Sequence HideSelf() {
        co_await Seconds(0.1);
        gameObject().SetActive(false);  // the owner hides itself in its last step
        ++steps;
    }
    void Tick() { ++steps; }
};

class SequenceTest : public EngineTest {
protected:
    // Runs one frame before handing the component over, so the frames a test counts start after
    // it.
    Waiter* MakeWaiter() {
        auto* w = engine.CreateObject("waiter")->AddComponent<Waiter>();
        Frames(1);
        return w;
    }
};

TEST_F(SequenceTest, GameWaitStandsStillAtTimeScaleZeroRealWaitGoesOn) {
    Waiter* w = MakeWaiter();
    w->StartSequence(&Waiter::GameWait, 1.0);
    w->StartSequence(&Waiter::RealWait, 1.0);
    engine.time().timeScale = 0;
    // 120 frames are 2 s of real time, well past the 1 s real wait, while game time stays where it
    // was.
    Frames(120);
    EXPECT_EQ(w->steps, 1) << "only the real-time wait may end while time stands still";
    EXPECT_TRUE(w->IsSequenceRunning(&Waiter::GameWait));
    engine.time().timeScale = 1;
    // GameWait made no progress at scale zero and still needs its full second; 61 frames give
    // about 1.017 s.
    Frames(61);
    EXPECT_EQ(w->steps, 2);
}

TEST_F(SequenceTest, WaitEndsOnTheFrameItsTimeIsReached) {
    Waiter* w = MakeWaiter();
    w->StartSequence(&Waiter::GameWait, 0.5);
    Frames(29);  // 0.4833 s
    EXPECT_EQ(w->steps, 0);
    Frames(1);  // 0.5 s
    EXPECT_EQ(w->steps, 1);
}

TEST_F(SequenceTest, FirstStepRunsAtStartAndNextFrameWaitsOneFrame) {
    Waiter* w = MakeWaiter();
    w->StartSequence(&Waiter::FrameWait);
    // No frame has run since the start, so this step can only have come from StartSequence itself.
    EXPECT_EQ(w->steps, 1);
    Frames(1);
    EXPECT_EQ(w->steps, 2);
    EXPECT_FALSE(w->IsSequenceRunning(&Waiter::FrameWait));
}

TEST_F(SequenceTest, OneStopEndsEveryCopyOfARepeatingSequence) {
    Waiter* w = MakeWaiter();
    w->StartSequence(&Waiter::Repeat);
    w->StartSequence(&Waiter::Repeat);
    Advance(1.0);
    // Each copy ends a round every 0.2 s, or 12 frames, and restarts in the same frame, so no time
    // is lost: 5 rounds in 1 s, times 2 copies.
    EXPECT_EQ(w->repeats, 10);
    // The stop names the method and not one copy, so it ends both chains, including copies that
    // were started from within Repeat.
    w->StopSequences(&Waiter::Repeat);
    EXPECT_FALSE(w->IsSequenceRunning(&Waiter::Repeat));
    Advance(1.0);
    EXPECT_EQ(w->repeats, 10);
    EXPECT_EQ(engine.sequences().size(), 0u);
}

TEST_F(SequenceTest, EndsWhenOwnerDisabledHiddenOrDestroyed) {
    struct Case {
        const char* what;
        // A plain function pointer is enough as the lambdas capture nothing, and it can be
        // compared to tell the cases apart.
        void (*end)(Engine&, Waiter*);
    };
    const Case cases[] = {
        {"component disabled", [](Engine&, Waiter* w) { w->SetEnabled(false); }},
        {"object hidden", [](Engine&, Waiter* w) { w->gameObject().SetActive(false); }},
        {"parent hidden", [](Engine&, Waiter* w) { w->gameObject().parent()->SetActive(false); }},
        {"object destroyed", [](Engine& e, Waiter* w) { e.Destroy(&w->gameObject()); }},
    };
    // A fresh engine for each case keeps the sequence count free of what the case before left.
    for (const Case& c : cases) {
        Engine e;
        GameObject* parent = e.CreateObject("parent");
        auto* w = e.CreateObject("w", parent)->AddComponent<Waiter>();
        e.Frame(kFrame);
        w->StartSequence(&Waiter::GameWait, 0.5);
        // Tick and GameWait raise the same counter, so steps staying at 0 shows that the timer,
        // first due at 0.1 s, ended along with the sequence.
        w->InvokeRepeating(&Waiter::Tick, 0.1, 0.1);
        c.end(e, w);
        e.Frame(kFrame);
        EXPECT_EQ(e.sequences().size(), 0u) << c.what;
        // A destroyed owner must not be read after the frame above, so the last case stops at the
        // sequence count. The order of the table matters here.
        if (c.end != cases[3].end) {
            for (int i = 0; i < 60; ++i) e.Frame(kFrame);
            EXPECT_EQ(w->steps, 0) << c.what;
        }
    }
}

TEST_F(SequenceTest, SequenceThatHidesItsOwnerFinishesSafely) {
    Waiter* w = MakeWaiter();
    w->StartSequence(&Waiter::HideSelf);
    // Due at 1.0 s, long after the owner hides at 0.1 s, so it would add a second step only if
    // hiding failed to stop it.
    w->StartSequence(&Waiter::GameWait, 1.0);
    Advance(0.2);
    EXPECT_EQ(w->steps, 1) << "the step that hid its owner runs to its end; the other sequence stops";
    EXPECT_FALSE(w->gameObject().activeSelf());
    EXPECT_EQ(engine.sequences().size(), 0u);
}

TEST_F(SequenceTest, StartRefusedOnAHiddenOwner) {
    Waiter* w = MakeWaiter();
    w->gameObject().SetActive(false);
    // The refusal shows in the return value, and nothing is queued for when the owner is shown
    // again.
    EXPECT_FALSE(w->StartSequence(&Waiter::GameWait, 0.1));
    EXPECT_EQ(engine.sequences().size(), 0u);
}

TEST_F(SequenceTest, TimersOnceAndRepeatingInGameTime) {
    Waiter* w = MakeWaiter();
    w->Invoke(&Waiter::Tick, 0.5);
    Frames(29);
    EXPECT_EQ(w->steps, 0);
    Frames(1);
    EXPECT_EQ(w->steps, 1);
    Advance(1.0);
    EXPECT_EQ(w->steps, 1);
    EXPECT_FALSE(w->IsInvoking(&Waiter::Tick));

    w->InvokeRepeating(&Waiter::Tick, 0.0, 0.25);
    Advance(1.0);
    EXPECT_EQ(w->steps, 1 + 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    engine.time().timeScale = 0;
    // Repeating timers count game time, so a second of frames at scale zero adds no call.
    Frames(60);
    EXPECT_EQ(w->steps, 6);
    w->CancelInvoke(&Waiter::Tick);
    engine.time().timeScale = 1;
    Advance(1.0);
    EXPECT_EQ(w->steps, 6);
}

TEST_F(SequenceTest, SceneLoadEndsEverySequenceAndTimerOfTheOldScene) {
    Waiter* kept = nullptr;
    engine.scenes().AddScene("A", MakeBuilder([&](Engine& e) {
        auto* w = e.CreateObject("w")->AddComponent<Waiter>();
        (void)w;
    }));
    engine.scenes().AddScene("B", MakeBuilder([](Engine& e) { e.CreateObject("empty"); }));
    ASSERT_TRUE(engine.scenes().LoadNow(0));
    GameObject* keeper = engine.CreateObject("keeper");
    kept = keeper->AddComponent<Waiter>();
    // Marks the keeper to outlive the scene change; its sequence has to go on across the load.
    engine.KeepAlive(keeper);
    Frames(1);
    auto* w = engine.FindFirstActive<Waiter>();
    ASSERT_NE(w, kept);
    w->StartSequence(&Waiter::GameWait, 5.0);
    // Both are still waiting when the scene changes, so it is the load that ends them and not
    // their own time.
    w->InvokeRepeating(&Waiter::Tick, 1.0, 1.0);
    kept->StartSequence(&Waiter::GameWait, 0.5);
    engine.scenes().LoadScene("B");
    Frames(1);
    EXPECT_EQ(engine.sequences().size(), 1u) << "only the kept object's sequence survives";
    Advance(1.0);
    // Exactly one step: the 0.5 s wait begun in the old scene ended once in the new one.
    EXPECT_EQ(kept->steps, 1);
    EXPECT_EQ(engine.scenes().activeName(), "B");
}

}  // namespace
}  // namespace bus::test
