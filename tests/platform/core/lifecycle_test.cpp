/*
 * Checks the order in which the engine calls component handlers, when hiding, destroying and scene
 * loading take effect, and how frame time becomes physics steps. Recorder writes each call as
 * "id:handler" into the list gEvents points to, which is the fixture's own while a test runs. Take
 * returns that list and empties it, so a check sees only the calls since the last Take; some tests
 * drop its result to discard what the setup caused. Waker and Single act from inside handlers, one
 * waking another component, the other destroying its own object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine_fixture.h"

namespace bus::test {
namespace {

std::vector<std::string>* gEvents = nullptr;

class Recorder : public Component {
public:
    std::string id;
    // Off by default, since how many steps fall into a frame depends on the time accumulated, and
    // the tests compare whole event lists.
    bool noteSteps = false;
    explicit Recorder(std::string id_, bool steps = false) : id(std::move(id_)), noteSteps(steps) {}
    void Note(const char* what) {
        if (gEvents) gEvents->push_back(id + ":" + what);
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnSceneStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnPhysicsStep() override {
        if (noteSteps) Note("step");
    }
    void OnDestroyed() override { Note("destroyed"); }
};

// Destroys any later copy of itself at once, as the services kept across loads do.
class Single : public Component {
public:
    static inline Single* instance = nullptr;
    void OnCreated() override {
        if (instance && instance != this) {
            // Destroys the object this component belongs to, so the handler must return at once
            // and touch no member afterwards.
            engine().DestroyImmediate(&gameObject());
            return;
        }
        instance = this;
        engine().KeepAlive(&gameObject());
    }
    void OnDestroyed() override {
        // A rejected copy is destroyed too, and must not clear the pointer to the survivor.
        if (instance == this) instance = nullptr;
    }
};

class LifecycleTest : public EngineTest {
protected:
    std::vector<std::string> events;
    void SetUp() override { gEvents = &events; }
    // The events list is destroyed before the engine in the base class, so the pointer is cleared
    // here and a handler called during that teardown writes nothing.
    void TearDown() override { gEvents = nullptr; }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, CreatedEnabledThenStartOnceBeforeFirstFrame) {
    engine.CreateObject("a")->AddComponent<Recorder>("a", true);
    EXPECT_TRUE(events.empty()) << "handlers wait for the next flush point";
    Frames(1);
    // This frame is too short to fill a physics step, so none is noted. The later frames show that
    // steps come before the frame handler.
    EXPECT_EQ(Take(), (V{"a:created", "a:enabled", "a:start", "a:frame"}));
    Frames(2);  // game time 0.05 s: the accumulator allows a step in each frame
    EXPECT_EQ(Take(), (V{"a:step", "a:frame", "a:step", "a:frame"}));
}

// Wakes another component from its own frame handler.
class Waker : public Component {
public:
    Component* sleeper = nullptr;
    void OnFrame() override {
        if (gEvents) gEvents->push_back("waker:frame");
        if (sleeper) sleeper->WakeFrames();
    }
};

TEST_F(LifecycleTest, ARestingHandlerIsPassedByUntilWokenThenCalledInItsPlace) {
    // Creation order is call order here: a, b, waker, c. The waker thus has a resting component on
    // each side of it.
    auto* a = engine.CreateObject("a")->AddComponent<Recorder>("a");
    auto* b = engine.CreateObject("b")->AddComponent<Recorder>("b");
    auto* waker = engine.CreateObject("w")->AddComponent<Waker>();
    auto* c = engine.CreateObject("c")->AddComponent<Recorder>("c");
    Frames(1);
    Take();
    a->RestFrames();
    c->RestFrames();
    Frames(1);
    EXPECT_EQ(Take(), (V{"b:frame", "waker:frame"}));
    // Woken by a handler before it in this frame, it is called in this frame; before the waker, next.
    waker->sleeper = c;
    Frames(1);
    EXPECT_EQ(Take(), (V{"b:frame", "waker:frame", "c:frame"}));
    // The place of a in the pass is already behind when the waker runs, so a is first called in
    // the next frame.
    waker->sleeper = a;
    Frames(1);
    EXPECT_EQ(Take(), (V{"b:frame", "waker:frame", "c:frame"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"a:frame", "b:frame", "waker:frame", "c:frame"}));
    // Resting outlives a hide and show; a disabled one is not called once woken.
    b->RestFrames();
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    waker->sleeper = nullptr;
    // Drops the disabled and enabled notes of the hide and show, which are written at once.
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (V{"a:frame", "waker:frame", "c:frame"}));
    b->SetEnabled(false);
    b->WakeFrames();
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (V{"a:frame", "waker:frame", "c:frame"}));
    // b is awake but disabled and does not count; a, the waker and c do.
    EXPECT_EQ(engine.frameHandlers().ReadyCount(), 3u);
}

TEST_F(LifecycleTest, HiddenObjectsStartOnlyWhenShown) {
    GameObject* parent = engine.CreateObject("p");
    engine.CreateObject("b", parent)->AddComponent<Recorder>("b");
    // Hidden before the first flush, so even created is held back. Showing the parent then runs
    // created and enabled inside SetActive, with start left to the next frame.
    parent->SetActive(false);
    Frames(3);
    EXPECT_TRUE(Take().empty()) << "nothing runs for an inactive object";
    parent->SetActive(true);
    EXPECT_EQ(Take(), (V{"b:created", "b:enabled"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"b:start", "b:frame"}));
    parent->SetActive(false);
    parent->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (V{"b:disabled", "b:enabled", "b:frame"})) << "start runs only once";
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryAncestor) {
    GameObject* a = engine.CreateObject("a");
    GameObject* b = engine.CreateObject("b", a);
    GameObject* c = engine.CreateObject("c", b);
    b->SetActive(false);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    a->SetActive(false);
    b->SetActive(true);
    EXPECT_FALSE(c->activeInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
    c->SetParent(nullptr);
    a->SetActive(false);
    EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(LifecycleTest, FindFirstActiveWalksSceneOrder) {
    GameObject* first = engine.CreateObject("first");
    first->tag = "Bus";
    auto* r1 = first->AddComponent<Recorder>("1");
    GameObject* second = engine.CreateObject("second");
    second->tag = "Bus";
    auto* r2 = second->AddComponent<Recorder>("2");
    EXPECT_EQ(engine.FindFirstActive<Recorder>(), r1);
    EXPECT_EQ(engine.FindWithTag("Bus"), first);
    first->SetActive(false);
    EXPECT_EQ(engine.FindFirstActive<Recorder>(), r2);
    EXPECT_EQ(engine.FindWithTag("Bus"), second);
    // FindFirst, unlike the two lookups above, also returns a component on a hidden object.
    EXPECT_EQ(engine.FindFirst<Recorder>(), r1);
}

TEST_F(LifecycleTest, DestroyAtEndOfFrameAndKeepAliveAcrossLoads) {
    engine.scenes().AddScene("A", MakeBuilder([](Engine& e) {
        e.CreateObject("a")->AddComponent<Recorder>("a");
        e.CreateObject("single")->AddComponent<Single>();
    }));
    ASSERT_TRUE(engine.scenes().LoadNow(0));
    Frames(1);
    Take();
    Single* first = Single::instance;
    ASSERT_NE(first, nullptr);
    engine.scenes().LoadScene(0);
    Frames(1);
    // LoadScene does not act at once: the old a still gets its frame, then goes, and the new one
    // is created and enabled. Its start follows in the next frame.
    EXPECT_EQ(Take(), (V{"a:frame", "a:disabled", "a:destroyed", "a:created", "a:enabled"}));
    EXPECT_EQ(Single::instance, first) << "the kept copy survives and the later one destroyed itself";
    std::vector<Single*> singles;
    engine.FindAll(singles);
    EXPECT_EQ(singles.size(), 1u);

    Frames(1);
    EXPECT_EQ(Take(), (V{"a:start", "a:frame"}));
    GameObject* a = engine.Find("a");
    engine.Destroy(a);
    EXPECT_EQ(engine.Find("a"), a) << "a deferred destroy waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(engine.Find("a"), nullptr);
    EXPECT_EQ(Take(), (V{"a:frame", "a:disabled", "a:destroyed"}));
    // The pointer is static and can outlive this engine, so it is cleared for whatever uses Single
    // next.
    Single::instance = nullptr;
}

TEST_F(LifecycleTest, BackgroundLoadReportsProgressThenSwitchesByItself) {
    engine.scenes().AddScene("menu", MakeBuilder([](Engine& e) { e.CreateObject("menu"); }));
    engine.scenes().AddScene("play", [](Engine& e) -> BuildSteps {
        for (int i = 0; i < 4; ++i) {
            e.CreateObject("part" + std::to_string(i))->AddComponent<Recorder>(std::to_string(i));
            // Reports 0.25, 0.5, 0.75 and 1. The first frame's progress of 0.25 shows that the
            // builder pauses at a yield instead of running through.
            co_yield (i + 1) / 4.0f;
        }
    });
    ASSERT_TRUE(engine.scenes().LoadNow(0));
    auto handle = engine.scenes().LoadSceneAsync("play");
    std::vector<float> seen;
    while (!handle->isDone) {
        Frames(1);
        seen.push_back(handle->progress);
        if (!handle->isDone) {
            EXPECT_LT(handle->progress, 1.0f);
            EXPECT_NE(engine.Find("menu"), nullptr) << "old scene runs until the switch";
            EXPECT_EQ(engine.Find("part0"), nullptr) << "staged objects stay unseen";
        }
        // Fails the test instead of looping for ever if the load does not finish.
        ASSERT_LT(seen.size(), 20u);
    }
    EXPECT_EQ(seen.front(), 0.25f);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(engine.Find("menu"), nullptr);
    ASSERT_NE(engine.Find("part3"), nullptr);
    Frames(1);
    EXPECT_EQ(engine.scenes().activeName(), "play");
    EXPECT_NE(std::find(events.begin(), events.end(), "3:start"), events.end());
}

TEST_F(LifecycleTest, LoadDuringBackgroundLoadDropsTheStagedScene) {
    engine.scenes().AddScene("menu", MakeBuilder([](Engine& e) { e.CreateObject("menu"); }));
    engine.scenes().AddScene("play", [](Engine& e) -> BuildSteps {
        for (int i = 0; i < 4; ++i) {
            e.CreateObject("part")->AddComponent<Recorder>("staged", true);
            co_yield (i + 1) / 4.0f;
        }
    });
    ASSERT_TRUE(engine.scenes().LoadNow(0));
    auto handle = engine.scenes().LoadSceneAsync("play");
    // Two frames leave the four-part build unfinished, so the next load has something to
    // interrupt.
    Frames(2);
    engine.scenes().LoadScene(0);
    Frames(5);
    // The handle of a dropped load stays not done, so code waiting on it needs another way out.
    EXPECT_FALSE(handle->isDone);
    EXPECT_EQ(engine.Find("part"), nullptr);
    EXPECT_TRUE(events.empty()) << "a staged component never runs";
}

TEST_F(LifecycleTest, LongFrameIsClampedAndPhysicsStepsCapped) {
    engine.CreateObject("a")->AddComponent<Recorder>("a");
    Frames(1, 5.0);
    // A 5 s frame counts as maxFrameDelta only, and yields exactly maxStepsPerFrame steps.
    EXPECT_DOUBLE_EQ(engine.time().gameTime, Time::maxFrameDelta);
    EXPECT_EQ(engine.time().physicsStepCount, static_cast<std::uint64_t>(Time::maxStepsPerFrame));
}

// Game time and physics time are one clock: however slow the frames or fast the time scale, the
// physics steps taken cover the game time passed, to within the step still being filled.
TEST_F(LifecycleTest, SlowFramesKeepGameTimeAndPhysicsTimeTogether) {
    struct Case {
        double frame, scale;
    };
    for (Case c : {Case{0.25, 1}, Case{5.0, 1}, Case{0.1, 3}, Case{1.0 / 60, 1}, Case{0.07, 0.5}}) {
        Engine e;
        e.time().timeScale = c.scale;
        for (int i = 0; i < 10; ++i) e.Frame(c.frame);
        const double physics = static_cast<double>(e.time().physicsStepCount) * Time::fixedDeltaTime;
        SCOPED_TRACE(testing::Message() << "frames of " << c.frame << " s at scale " << c.scale);
        // Game time is ahead by the part-filled step, so the difference lies between 0 and one
        // fixed step. The small negative margin allows for rounding only.
        EXPECT_GE(e.time().gameTime - physics, -1e-9);
        EXPECT_LT(e.time().gameTime - physics, Time::fixedDeltaTime);
    }
    // Ten stalled frames: both clocks at ten full catch-ups, exactly.
    Frames(10, 0.25);
    // Frames of 0.25 s are cut to maxFrameDelta, a whole number of physics steps, so no remainder
    // is left and the two clocks meet.
    EXPECT_NEAR(engine.time().gameTime, 10 * Time::maxFrameDelta, 1e-9);
    EXPECT_NEAR(engine.time().gameTime, static_cast<double>(engine.time().physicsStepCount) * Time::fixedDeltaTime, 1e-9);
}

}  // namespace
}  // namespace bus::test
