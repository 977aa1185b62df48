/*
 * Exercises the UI elements, the animator, the audio mixer and the line renderer, some as bare
 * objects and some inside a running engine. Handlers given to the components count or record their
 * calls, and the tests let frames or seconds pass and compare those records with worked-out times.
 * A replaced operator new feeds one shared counter; tests of steady frames warm up first, then
 * read it before and after a stretch of work and expect no difference. They ask CounterWorks
 * beforehand, because the linker may have chosen another operator new.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "platform/anim/animator.h"
#include "platform/anim/line_renderer.h"
#include "platform/audio/audio_clip_bank.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/overlay.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_bank.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_hit_test.h"

// Counts heap allocations so the steady-frame tests can show there are none. Weak, so that a
// counter another test file brings wins without a link clash; the tests check that this one is
// the one counting and skip otherwise.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Atomic because any thread may allocate; relaxed order is enough for a plain tally. It is
// constant-initialised, so it is ready even for allocations made while other globals are being
// constructed.
std::atomic<long> gAllocations{0};
}
// malloc(0) may return null, which would look like running out of memory, so at least one byte is
// requested. The standard new[] forwards to this function and is counted as well.
__attribute__((weak)) void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free. The sized form is needed because compilers may call it when the size is known.
__attribute__((weak)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bus::test {
namespace {

// Compilers may drop a new and delete pair whose result is not used. Storing the pointer in a
// volatile variable forces the allocation to happen, so CounterWorks has something to count.
std::vector<int>* volatile gSink = nullptr;

// Makes one allocation and looks whether the counter moved. If a different operator new was linked
// the counter stands still, and a test expecting zero allocations would pass without proving
// anything.
bool CounterWorks() {
    long before = gAllocations.load();
    gSink = new std::vector<int>(8);
    delete gSink;
    return gAllocations.load() > before;
}

template <class F>
long AllocationsDuring(F&& f) {
    // The difference covers the whole process, so allocations on another thread during f would be
    // counted too.
    long before = gAllocations.load();
    f();
    return gAllocations.load() - before;
}

// ---------------------------------------------------------------------------------------------
// User interface

struct ClampCase {
    float written;
    float kept;
};
const ClampCase kClampCases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.7f, 1}};

TEST(UiClamp, FillAmountAndOpacityStayWithinZeroToOne) {
    Image image;
    Overlay overlay;
    for (const ClampCase& c : kClampCases) {
        image.SetFillAmount(c.written);
        overlay.SetOpacity(c.written);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.kept) << "fill written " << c.written;
        EXPECT_FLOAT_EQ(overlay.opacity(), c.kept) << "opacity written " << c.written;
    }
    // A NaN has no place in the range and must end up as 0. EXPECT_EQ would also fail if it were
    // kept, since NaN equals nothing.
    image.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    overlay.SetOpacity(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image.fillAmount(), 0.0f);
    EXPECT_EQ(overlay.opacity(), 0.0f);
}

TEST(UiClamp, FillGrownInStepsStopsAtOne) {
    // A parking ring adds 0.005 a physics step without looking and acts once it reads 1.0.
    Image ring;
    ring.SetFillAmount(0);
    // The ring reaches 1 after about 200 of the 260 steps. The remaining steps show that it stays
    // there and does not run on to 1.3.
    for (int i = 0; i < 260; ++i) ring.SetFillAmount(ring.fillAmount() + 0.005f);
    EXPECT_EQ(ring.fillAmount(), 1.0f);
}

TEST(UiSlider, ValueKeptInRangeAndChangesNotified) {
    Slider s;
    std::vector<float> seen;
    s.AddListener([&](float v) { seen.push_back(v); });
    s.SetMaxValue(100);
    s.SetValue(30);
    s.SetValue(30);   // no change, no call
    s.SetValue(150);  // clamped to the maximum
    s.SetValue(-5);   // clamped to the minimum
    s.SetValue(std::numeric_limits<float>::quiet_NaN());
    // Six writes give three calls: the second 30 changes nothing, 150 arrives as 100, -5 as 0, and
    // the NaN leaves the value at 0 without a call.
    EXPECT_EQ(seen, (std::vector<float>{30, 100, 0}));
    EXPECT_EQ(s.value(), 0);

    // Moving the range drags the value along and tells the handlers, as the fuel amount expects.
    s.SetValue(80);
    // Drops the call for 80, so the list afterwards shows only what the moving limits cause.
    seen.clear();
    s.SetMaxValue(50);
    EXPECT_EQ(s.value(), 50);
    s.SetMaxValue(100);
    s.SetMinValue(60);
    EXPECT_EQ(s.value(), 60);
    EXPECT_EQ(seen, (std::vector<float>{50, 60}));
    s.SetValueWithoutNotify(55);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(UiSlider, NormalizedValueMapsTheRange) {
    Slider s;
    s.SetMinValue(30);
    s.SetMaxValue(130);
    // The normalized value is a share of the range from 30 to 130, so 0.5 is 30 + 50 = 80. Values
    // above 1 stop at the maximum.
    s.SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(s.value(), 80);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.5f);
    s.SetNormalizedValue(2);
    EXPECT_FLOAT_EQ(s.value(), 130);
}

TEST(UiDropdown, IndexKeptWithinTheOptions) {
    Dropdown d;
    std::vector<int> seen;
    d.AddListener([&](int v) { seen.push_back(v); });
    d.SetValue(3);  // no options yet
    EXPECT_EQ(d.value(), 0);
    EXPECT_EQ(d.captionText(), "");
    for (const char* o : {"Buttons", "Tilt", "Steering"}) d.AddOption(o);
    // With three options the last index is 2, so 7 becomes 2 and the caption follows. The -1 below
    // becomes 0 in the same way.
    d.SetValue(7);  // an index from the store past the end
    EXPECT_EQ(d.value(), 2);
    EXPECT_EQ(d.captionText(), "Steering");
    d.SetValue(-1);
    EXPECT_EQ(d.value(), 0);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
}

class UiTest : public EngineTest {
protected:
    // Builds a button whose handler adds its name to clicks, so a test can read back which buttons
    // fired and in what order. The name pointer is captured as it is and must stay valid as long
    // as the button.
    Button* MakeButton(const char* name, UiRect rect, GameObject* parent = nullptr) {
        auto* b = engine.CreateObject(name, parent)->AddComponent<Button>();
        b->rect = rect;
        b->AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(UiTest, ButtonClickNeedsInteractableShownAndEnabled) {
    GameObject* panel = engine.CreateObject("panel");
    Button* b = MakeButton("pay", {0, 0, 100, 40}, panel);
    b->AddListener([this] { clicks.push_back("second"); });
    engine.FlushCreated();

    EXPECT_TRUE(b->Click());
    EXPECT_EQ(clicks, (std::vector<std::string>{"pay", "second"})) << "handlers run in the order added";

    struct Case {
        const char* what;
        bool interactable, panelShown, enabled;
    };
    // One condition fails per case while the other two hold. Hiding is done on the parent, so the
    // button has to look at its ancestors and not only at its own object.
    for (Case c : {Case{"non-interactable", false, true, true}, Case{"hidden parent", true, false, true},
                   Case{"disabled", true, true, false}}) {
        clicks.clear();
        b->interactable = c.interactable;
        panel->SetActive(c.panelShown);
        b->SetEnabled(c.enabled);
        EXPECT_FALSE(b->Click()) << c.what;
        EXPECT_FALSE(b->PointerDown()) << c.what;
        EXPECT_TRUE(clicks.empty()) << c.what;
        b->interactable = true;
        panel->SetActive(true);
        b->SetEnabled(true);
    }
    EXPECT_TRUE(b->Click());
}

TEST_F(UiTest, HeldButtonReleasesEvenAfterItIsHidden) {
    Button* horn = MakeButton("horn", {0, 0, 50, 50});
    int presses = 0, releases = 0;
    horn->AddPressListener([&] { ++presses; });
    horn->AddReleaseListener([&] { ++releases; });
    engine.FlushCreated();

    EXPECT_TRUE(horn->PointerDown());
    EXPECT_TRUE(horn->pressed());
    // The press came before the hiding, so the release must still get through; refusing it like a
    // new press would leave the horn sounding.
    horn->gameObject().SetActive(false);  // the controls hidden while the horn is held
    EXPECT_TRUE(horn->PointerUp()) << "the horn must stop";
    EXPECT_FALSE(horn->pressed());
    EXPECT_FALSE(horn->PointerUp()) << "released once";
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(UiTest, HitTestPicksTheTopmost) {
    Button* under = MakeButton("under", {0, 0, 200, 200});
    Button* over = MakeButton("over", {100, 100, 200, 200});  // later in the scene: drawn on top
    engine.FlushCreated();

    EXPECT_EQ(UiHitTest::ButtonAt(engine, 150, 150), over);
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 50, 50), under);
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 250, 50), nullptr) << "empty screen";
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 300, 300), nullptr) << "right and bottom edges are outside";

    // An explicit order is compared first, and the position in the scene decides only between
    // equal orders. It is reset below so the later checks rely on the scene again.
    under->order = 1;
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 150, 150), under) << "order beats scene order";
    under->order = 0;

    over->interactable = false;
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 150, 150), nullptr) << "a greyed button on top still takes the click";
    over->interactable = true;
    over->gameObject().SetActive(false);
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 150, 150), under) << "a hidden button is not there";
    over->gameObject().SetActive(true);

    // A panel opened over the controls hides them; its label does not hide its own button.
    auto* panel = engine.CreateObject("panel")->AddComponent<Image>();
    panel->rect = {0, 0, 400, 400};
    Button* ok = MakeButton("ok", {10, 10, 80, 30}, &panel->gameObject());
    auto* icon = engine.CreateObject("icon", &ok->gameObject())->AddComponent<Image>();
    icon->rect = {10, 10, 20, 30};
    auto* label = engine.CreateObject("label", &ok->gameObject())->AddComponent<Text>();
    label->rect = {10, 10, 80, 30};
    // The new panel, button, icon and label are flushed before the hit tests that expect to find
    // them.
    engine.FlushCreated();
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 150, 150), nullptr);
    // At x = 60 only the label covers the button, since the icon ends at x = 30; at x = 15 both
    // lie over it. Neither takes the click away from the button they belong to.
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 60, 20), ok) << "through the label";
    EXPECT_EQ(UiHitTest::ButtonAt(engine, 15, 20), ok) << "through the icon, a child of the button";
    EXPECT_EQ(UiHitTest::ElementAt(engine, 15, 20), icon);

    std::vector<UiElement*> drawn;
    UiHitTest::DrawList(engine, drawn);
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn.front(), under);
    EXPECT_EQ(drawn.back(), label);
}

TEST(UiSprite, BankKeepsOneAddressPerName) {
    SpriteBank bank;
    const Sprite* on = bank.Define("wiperOn", Color{0, 1, 0, 1});
    const Sprite* off = bank.Get("wiperOff");
    // These additions would force a growing array to move its contents, so the pointer checks
    // below fail if sprites do not keep their address.
    for (int i = 0; i < 100; ++i) bank.Get("filler" + std::to_string(i));
    EXPECT_EQ(bank.Get("wiperOn"), on);
    EXPECT_EQ(bank.Find("wiperOff"), off);
    EXPECT_NE(on, off);
    EXPECT_EQ(bank.Define("wiperOn", Color{1, 0, 0, 1}, "wiper_on.png"), on) << "redefined in place";
    EXPECT_EQ(on->file, "wiper_on.png");
    EXPECT_EQ(bank.Find("missing"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Animation

class AnimatorTest : public EngineTest {
protected:
    Animator* anim = nullptr;
    // Counts end events of the Open clip only; Close has no handler.
    int ends = 0;

    void SetUp() override {
        anim = engine.CreateObject("door")->AddComponent<Animator>();
        // The clip lasts 1 s at speed 1, starts on the trigger DoorOpen and does not loop.
        anim->clips.push_back({"Open", 1.0, "DoorOpen", false, [this] { ++ends; }});
        anim->clips.push_back({"Close", 1.0, "DoorClose", false, nullptr});
        Frames(1);
    }
};

TEST_F(AnimatorTest, EndEventFiresOnceAfterLengthOverSpeed) {
    anim->speed = 2;
    anim->SetTrigger("DoorOpen");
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
    // One frame lets the trigger take effect, so the clip is really running before the pause
    // begins.
    Frames(1);
    engine.time().timeScale = 0;
    Frames(120);
    EXPECT_EQ(ends, 0) << "paused game";
    engine.time().timeScale = 1;
    anim->SetEnabled(false);
    Advance(2);
    EXPECT_EQ(ends, 0) << "disabled";
    // The clip is 1 s long, so had it moved during either wait it would be far beyond 0.1.
    EXPECT_LT(anim->normalizedTime(), 0.1);
}

TEST_F(AnimatorTest, TriggersNoClipAnswersOrAlreadyPlayingDoNothing) {
    anim->SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(anim->currentClipName(), "") << "unknown trigger";

    anim->SetTrigger("DoorOpen");
    Advance(0.5);
    // A restart at 0.5 s would leave the clip at 0.6 after the next wait, with no end event. Going
    // on without one reaches 1.1 s, so one event proves that the second trigger was ignored.
    anim->SetTrigger("DoorOpen");  // again while opening: no restart
    Advance(0.6);
    EXPECT_EQ(ends, 1);

    anim->SetTrigger("DoorClose");
    // A trigger waits until the animator's next frame, so it can be withdrawn in between. Open
    // stays the current clip although it has ended, because it holds its last pose.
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
    // The handler is set after the clip is in the list and switches off the very animator that is
    // calling it, so the animator must cope with being disabled from inside its own event.
    wiper->clips[0].onEnd = [&] {
        ++sweeps;
        if (!wiperOn) wiper->SetEnabled(false);
    };
    // The clip has no trigger to start it; being the default clip, it plays by itself.
    wiper->defaultClip = 0;
    Frames(1);
    // 3.05 s hold three sweeps and leave the fourth just begun. At speed 2 the next second brings
    // two more, making five.
    Advance(3.05);
    EXPECT_EQ(sweeps, 3);
    wiper->speed = 2;
    Advance(1.0);
    EXPECT_EQ(sweeps, 5);
    wiperOn = false;
    // The sweep is at about 0.05 and moves at double speed, so 0.3 s take it to about 0.65.
    // Another 0.3 s carry it past the end, where the sixth event disables the animator.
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
    // Writes its goals from inside the IK pass. The weight of 1.5 is out of range on purpose and
    // must read back as 1.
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
    // Three frames give three passes, one per frame, and what the last one wrote can still be read
    // after the frame.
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
    // The warm-up gets first-time allocations out of the way, so the measured stretch shows only
    // the steady state.
    Frames(10);
    long n = AllocationsDuring([&] {
        for (int i = 0; i < 120; ++i) {
            // The trigger changes on each pass, so the door keeps switching clips while the wiper
            // loops and the button is clicked. The counts at the end prove that this work really
            // took place.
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
// Audio

class AudioTest : public EngineTest {
protected:
    // Must stay declared before chime and door: members are initialised in the order of
    // declaration, and both call Define on this bank.
    AudioClipBank clips;
    const AudioClip* chime = clips.Define("chime", 1.0);
    const AudioClip* door = clips.Define("door", 0.3);
    AudioSource* source = nullptr;

    void SetUp() override {
        source = engine.CreateObject("bus")->AddComponent<AudioSource>();
        source->clip = chime;
        engine.FlushCreated();
    }
    AudioMixer& mixer() { return AudioMixer::Of(engine); }
    void Real(double seconds) {  // frames of real time, whatever the time scale
        // The end is moved a hair earlier so that rounding in the summed frame times cannot add
        // one frame too many.
        double end = engine.time().realTime + seconds - 1e-9;
        while (engine.time().realTime < end) engine.Frame(kFrame);
    }
};

// The clip lasts 1 s. After 0.5 s it is still playing; another 0.6 s make 1.1 s of real time and
// end it, even though the time scale was zero for the second part.
TEST_F(AudioTest, PlayingLastsTheClipInRealTime) {
    source->Play();
    Real(0.5);
    EXPECT_TRUE(source->isPlaying());
    engine.time().timeScale = 0;  // a paused game does not stop sound
    Real(0.6);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // Five times the length of the clip, so only looping can explain that it still plays.
    Real(5);
    EXPECT_TRUE(source->isPlaying()) << "a loop keeps playing";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, GlobalPauseFreezesVoicesAndDropsNewOneShots) {
    source->Play();
    Real(0.5);
    mixer().SetPaused(true);
    Real(2);
    EXPECT_TRUE(source->isPlaying()) << "frozen half way";
    source->PlayOneShot(door);
    EXPECT_EQ(mixer().oneShotCount("door"), 0) << "nothing new is heard while paused";
    mixer().SetPaused(false);
    // The 2 s of pause do not count: 0.5 + 0.4 = 0.9 s leaves the 1 s clip running, and the next
    // 0.2 s take it past the end.
    Real(0.4);
    EXPECT_TRUE(source->isPlaying());
    Real(0.2);
    EXPECT_FALSE(source->isPlaying()) << "0.5 s before the pause and 0.6 s after it";
}

TEST_F(AudioTest, OneShotsOverlapAndLeaveTheClip) {
    source->Play();
    source->PlayOneShot(door);
    source->PlayOneShot(door);
    EXPECT_EQ(source->clip, chime);
    EXPECT_EQ(mixer().oneShotCount("door"), 2);
    // The source's own clip and the two one-shots each have a voice of their own.
    EXPECT_EQ(mixer().voices().size(), 3u);
    Real(0.5);
    // The door sound lasts 0.3 s, so both one-shots are over after 0.5 s. Update is called before
    // counting so that ended voices are no longer in the list.
    mixer().Update();
    ASSERT_EQ(mixer().voices().size(), 1u) << "the one-shots have ended";
    EXPECT_EQ(mixer().voices()[0].clip, chime);

    source->Play();  // from the start again, still one voice
    mixer().Update();
    EXPECT_EQ(mixer().voices().size(), 1u);
    // Playing on from where it was would have reached 1.4 s and ended. Only a restart from the
    // beginning leaves the 1 s clip running after 0.9 s.
    Real(0.9);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, HiddenSourceFallsSilentAndPlaysNothing) {
    // Looping rules out that the source falls silent just because its clip has run out.
    source->loop = true;
    source->Play();
    source->PlayOneShot(door);
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(mixer().voices().empty());
    source->Play();
    source->PlayOneShot(door);
    EXPECT_FALSE(source->isPlaying());
    // The count tallies one-shots started, not those still sounding: it keeps the one from before
    // the hiding although no voice is left, and the one asked for while hidden is not added.
    EXPECT_EQ(mixer().oneShotCount("door"), 1);
}

TEST_F(AudioTest, VoiceCountIsCappedAndOneShotsAllocateNothing) {
    if (!CounterWorks()) GTEST_SKIP() << "another allocation counter is in use";
    source->loop = true;
    source->Play();
    source->PlayOneShot(door);  // first use of the name makes its counter
    long n = AllocationsDuring([&] {
        // Together with the loop and the first door sound this asks for 102 voices, more than the
        // mixer keeps. Replacing old voices must not touch the heap either.
        for (int i = 0; i < 100; ++i) source->PlayOneShot(door);
        mixer().Update();
    });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(mixer().voices().size(), AudioMixer::kMaxVoices);
    EXPECT_TRUE(source->isPlaying()) << "the oldest one-shots make room, not the source's clip";
    // One-shots that were pushed out by later ones still count as started, hence 1 + 100.
    EXPECT_EQ(mixer().oneShotCount("door"), 101);
}

TEST(AudioMixerLife, EngineOwnsItsMixer) {
    AudioClipBank clips;
    const AudioClip* horn = clips.Define("horn", 2.0);
    EXPECT_EQ(clips.FindById(horn->id), horn);
    {
        Engine engine;
        // A new engine has no mixer; one exists once the first sound has been played, and Of
        // returns that same object.
        EXPECT_EQ(engine.audio, nullptr);
        auto* s = engine.CreateObject("bus")->AddComponent<AudioSource>();
        engine.FlushCreated();
        s->PlayOneShot(horn);
        ASSERT_NE(engine.audio, nullptr);
        EXPECT_EQ(&AudioMixer::Of(engine), engine.audio);
        engine.scenes().AddScene("next", MakeBuilder([](Engine&) {}));
        engine.scenes().LoadScene("next");
        // The scene switch is requested above and a frame is run to carry it out. The count of 1
        // afterwards shows that the mixer kept its state and was not made anew.
        engine.Frame(1.0 / 60);
        EXPECT_NE(engine.audio, nullptr) << "kept across scene loads";
        EXPECT_EQ(engine.audio->oneShotCount("horn"), 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Line renderer

TEST(LineRenderer, PositionsOutsideTheCountAreIgnored) {
    LineRenderer line;
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 0, 1});
    // With a count of 2 the valid indexes are 0 and 1, so 2 is the first one beyond the end.
    // Writes there are dropped without growing the line, and reading outside gives a zero vector.
    line.SetPosition(2, {9, 9, 9});
    line.SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), (Vec3{1, 0, 1}));
    EXPECT_EQ(line.GetPosition(5), Vec3{});
    // A negative count is treated as an empty line.
    line.SetPositionCount(-3);
    EXPECT_EQ(line.positionCount(), 0);
}

// The route line: rebuilt from the route every frame, shorter as the bus goes on.
struct RouteLine : Component {
    // Has to be set before the first frame, as OnFrame uses it without a check.
    LineRenderer* line = nullptr;
    std::array<Vec3, 64> route{};
    int frame = 0;
    void OnFrame() override {
        // Runs from 64 points down to 25 and then jumps back to 64, so the line both shrinks and
        // grows within 40 frames.
        int n = 64 - frame % 40;
        line->SetPositionCount(n);
        for (int i = 0; i < n; ++i) line->SetPosition(i, route[i]);
        // Every third frame also takes the path that writes all points in one call. The span is
        // one point shorter than n, so it stays within the route array.
        if (frame % 3 == 0) line->SetPositions(std::span<const Vec3>(route.data(), n - 1));
        ++frame;
    }
};

class LineRendererTest : public EngineTest {};

TEST_F(LineRendererTest, UpdatingEveryFrameAllocatesNothing) {
    // Without a working counter the zero below would mean nothing, so the test is skipped.
    if (!CounterWorks()) GTEST_SKIP() << "another allocation counter is in use";
    GameObject* o = engine.CreateObject("route");
    auto* route = o->AddComponent<RouteLine>();
    route->line = o->AddComponent<LineRenderer>();
    // Point i is (i, 0, 2i), which makes point 3 the (3, 0, 6) checked at the end. At least 24
    // points are set in any frame, so that index stays valid.
    for (int i = 0; i < 64; ++i) route->route[i] = {float(i), 0, float(i) * 2};
    // The very first frame already asks for all 64 points, the most there will ever be, so later
    // growth fits into memory the list has kept.
    Frames(2);  // warm-up: the list grows to its largest
    // 200 frames cover the 40-frame pattern five times, including the jumps from 25 points back to
    // 64.
    long n = AllocationsDuring([&] { Frames(200); });
    EXPECT_EQ(n, 0);
    EXPECT_GT(route->line->positionCount(), 0);
    EXPECT_EQ(route->line->GetPosition(3), (Vec3{3, 0, 6}));
}

}  // namespace
}  // namespace bus::test
