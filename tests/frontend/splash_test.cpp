// The splash scene as built: the main menu follows 0.5 s plus SceneTime after the splash starts,
// and the animation runs between the two.
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "frontend/splash_motion.h"
#include "frontend/splash_screen.h"
#include "platform/anim/animator.h"
#include "platform/core/build_steps.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/splash_scene.h"
#include "state/scene_names.h"

namespace bus::test {
namespace {

class SplashScene : public EngineTest {
protected:
    SplashScreen* splash = nullptr;

    SplashScene() {
        engine.scenes().AddScene(kSplashScene, MakeBuilder(BuildSplash));
        engine.scenes().AddScene(kMainMenuScene, MakeBuilder([](Engine& e) { e.CreateObject("Menu"); }));
        EXPECT_TRUE(engine.scenes().LoadNow(0));
        splash = engine.FindFirst<SplashScreen>();
    }

    struct Run {
        double sceneStart = -1;  // game time of the splash's first frame, its scene start
        double animationAt = -1;  // game time of the frame that enabled the animation
        double menuAt = -1;      // game time of the frame at whose end the menu was loaded
        int animatedFrames = 0;  // frames that ended with the animation enabled in the splash
    };

    Run RunSplash() {
        Run r;
        for (int i = 0; i < 600 && engine.scenes().activeIndex() == 0; ++i) {
            const bool before = splash->Splash->enabled();
            Frames(1);
            const double now = engine.time().gameTime;
            if (r.sceneStart < 0) r.sceneStart = now;
            if (engine.scenes().activeIndex() == 1) {
                r.menuAt = now;
                if (!before && r.animationAt < 0) r.animationAt = now;  // enabled and left in one frame
                break;
            }
            if (!before && splash->Splash->enabled()) r.animationAt = now;
            if (splash->Splash->enabled()) ++r.animatedFrames;
        }
        return r;
    }
};

using SplashTiming = SplashScene;
using SplashLook = SplashScene;

TEST_F(SplashTiming, TheMenuFollowsFourSecondsAfterTheStartByDefault) {
    ASSERT_NE(splash, nullptr);
    EXPECT_FLOAT_EQ(splash->SceneTime, 3.5f);
    ASSERT_NE(splash->Splash, nullptr);
    EXPECT_FALSE(splash->Splash->enabled()) << "the scene keeps the animation disabled";
    const Run r = RunSplash();
    ASSERT_GE(r.menuAt, 0) << "the menu never came";
    EXPECT_GE(r.animationAt - r.sceneStart, 0.5 - 1e-9);
    EXPECT_LT(r.animationAt - r.sceneStart, 0.5 + kFrame);
    EXPECT_GE(r.menuAt - r.sceneStart, 4.0 - 1e-9);
    EXPECT_LT(r.menuAt - r.sceneStart, 4.0 + kFrame);
    EXPECT_NE(engine.Find("Menu"), nullptr);
    EXPECT_EQ(engine.FindFirst<SplashScreen>(), nullptr) << "the splash went with its scene";
}

// A zero SceneTime still waits the half second, then loads the menu in the next frame: the
// animation is enabled for at most a frame.
TEST_F(SplashTiming, AZeroSceneTimeLoadsTheMenuAfterHalfASecond) {
    splash->SceneTime = 0;
    const Run r = RunSplash();
    ASSERT_GE(r.menuAt, 0);
    EXPECT_GE(r.menuAt - r.sceneStart, 0.5 - 1e-9);
    EXPECT_LT(r.menuAt - r.sceneStart, 0.5 + 2 * kFrame);
    EXPECT_GE(r.animationAt, 0) << "the animation was enabled";
    EXPECT_LE(r.animatedFrames, 1);
}

TEST_F(SplashLook, TheTitleFadesInAndTheBusPullsInWhileTheAnimationPlays) {
    auto* motion = engine.FindFirst<SplashMotion>();
    ASSERT_NE(motion, nullptr);
    const float from = motion->bus->rect.x;
    const float to = motion->busToX;
    ASSERT_LT(from, to);
    float lastX = from;
    float lastAlpha = 0;
    int frame = 0;
    for (; frame < 600; ++frame) {
        Frames(1);
        if (engine.scenes().activeIndex() != 0) break;  // the splash and its objects are gone
        const float alpha = motion->title->color.a;
        const float x = motion->bus->rect.x;
        if (frame < 29) {
            EXPECT_EQ(alpha, 0.0f) << "nothing shows before the animation, frame " << frame;
            EXPECT_EQ(x, from) << frame;
        }
        EXPECT_GE(x, lastX) << "the bus only drives forward, frame " << frame;
        EXPECT_GE(alpha, lastAlpha) << frame;
        lastX = x;
        lastAlpha = alpha;
    }
    EXPECT_EQ(engine.scenes().activeIndex(), 1);
    EXPECT_FLOAT_EQ(lastAlpha, 1.0f);
    EXPECT_NEAR(lastX, to, 0.01f * (to - from)) << "parked below the title by the end";
}

}  // namespace
}  // namespace bus::test
