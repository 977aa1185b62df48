// The frame-rate label, the spinner and the collider that follows its object's outline.
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "frontend/active_mesh.h"
#include "frontend/fps_display.h"
#include "frontend/rotater.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"

namespace bus {
namespace {

// The tests put components on objects in the fixture's engine, step it with Frames and then read
// component fields. Passing Frames an explicit length and setting timeScale separates what happens
// per frame from what happens per second of game time. Fps() has to run before `label` is read,
// because it is what fills that pointer.
class SmallBehaviours : public test::EngineTest {
protected:
    FPSDisplay* Fps() {
        GameObject* o = engine.CreateObject("Fps");
        label = o->AddComponent<Text>();
        return o->AddComponent<FPSDisplay>();
    }
    Text* label = nullptr;
};

TEST_F(SmallBehaviours, FrameRateIsTakenEachFrameAndShownOnceASecondOfGameTime) {
    FPSDisplay* fps = Fps();
    Frames(61);
    EXPECT_EQ(label->text, "60 FPS");
    // A frame of 1/59.5 s is a rate of 59.5, which is cut to 59 and not rounded to 60.
    Frames(1, 1 / 59.5);
    EXPECT_EQ(fps->avgFrameRate, 59);
    Frames(1, 0);  // a frame measured as taking no time keeps the last rate
    EXPECT_EQ(fps->avgFrameRate, 59);
    engine.time().timeScale = 0;
    // At 1/30 s each, 120 frames are four seconds of real time, so a label driven by real time
    // would have changed by now.
    Frames(120, 1.0 / 30);
    EXPECT_EQ(fps->avgFrameRate, 30) << "taken while paused";
    EXPECT_EQ(label->text, "60 FPS") << "the label waits for game time";
}

TEST_F(SmallBehaviours, FrameRateWithoutALabelSaysSoOnceAndStops) {
    auto* fps = engine.CreateObject("Fps")->AddComponent<FPSDisplay>();
    Frames(120);
    EXPECT_FALSE(fps->enabled());
    int lines = 0;
    // The comparison adds 1 for an exact match and 0 otherwise, so a message repeated on later
    // frames would push the sum past 1.
    for (const auto& l : engine.log().lines()) lines += l == "FPSDisplay needs a text label on its object";
    EXPECT_EQ(lines, 1);
}

TEST_F(SmallBehaviours, F3ShowsAndHidesTheWindowsLabelWhileTheRateRunsOn) {
    ToggleFrameRateLabel(engine);
    GameObject* label = FrameRateLabel(engine)->FindChild("FPSDisplay");
    ASSERT_NE(label, nullptr);
    Text* text = label->GetComponent<Text>();
    EXPECT_TRUE(text->enabled());
    Frames(61);
    EXPECT_EQ(text->text, "60 FPS");
    ToggleFrameRateLabel(engine);
    EXPECT_FALSE(text->enabled());
    // These 61 frames last about two seconds, long enough for the hidden text to be refreshed. No
    // frame runs between showing the label again and reading it, so the 30 must have been written
    // while it was hidden.
    Frames(61, 1.0 / 30);
    ToggleFrameRateLabel(engine);
    EXPECT_EQ(text->text, "30 FPS") << "hidden, it kept counting";
    EXPECT_EQ(FrameRateLabel(engine), label->parent()) << "one label for the run";
}

TEST_F(SmallBehaviours, RotaterTurnsPerFrameWhateverTheFrameRateOrAPause) {
    struct Case {
        double frame;
        double timeScale;
    };
    // Each case runs 30 frames at 1 degree per frame and expects 30 degrees, although the cases
    // cover 0.5 s, 1 s and no game time at all.
    for (const Case& c : {Case{1.0 / 60, 1}, Case{1.0 / 30, 1}, Case{1.0 / 60, 0}}) {
        GameObject* o = engine.CreateObject("Spinner");
        o->AddComponent<Rotater>()->y = 1;
        engine.time().timeScale = c.timeScale;
        Frames(1, c.frame);  // its first frame already turns it
        Frames(29, c.frame);
        EXPECT_NEAR(o->eulerAngles().y, 30, 1e-3) << c.frame << " s frames, scale " << c.timeScale;
        engine.Destroy(o);
    }
}

TEST_F(SmallBehaviours, ActiveMeshFitsTheColliderAroundTheOutline) {
    GameObject* o = engine.CreateObject("Kiosk");
    // The outline spans x from -1 to 3 and z from -2 to 4, which gives sizes 4 and 6 and a centre
    // of 1 on both axes. The centre is off the object's origin, so a collider that ignored the
    // offset would fail.
    o->AddComponent<MeshFilter>()->outline = {{-1, 0, -2}, {3, 0, -2}, {3, 2.5f, 4}, {-1, 0, 4}};
    auto* collider = o->AddComponent<Collider>();
    o->AddComponent<ActiveMesh>();
    Frames(1);
    EXPECT_FLOAT_EQ(collider->size.x, 4);
    EXPECT_FLOAT_EQ(collider->size.z, 6);
    EXPECT_FLOAT_EQ(collider->offset.x, 1);
    EXPECT_FLOAT_EQ(collider->offset.z, 1);
}

}  // namespace
}  // namespace bus
