/*
 * Runs the splash as a single sequence begun at scene start, which ends by loading the main menu.
 */
#include "frontend/splash_screen.h"

#include "platform/anim/animator.h"
#include "platform/core/engine.h"

namespace bus {

void SplashScreen::Describe(ClassBuilder<SplashScreen>& b) {
    b.Field("Splash", &SplashScreen::Splash).Field("SceneTime", &SplashScreen::SceneTime);
    b.Seq("PlaySplash", &SplashScreen::PlaySplash);
}

void SplashScreen::OnSceneStart() { StartSequence(&SplashScreen::PlaySplash); }

Sequence SplashScreen::PlaySplash() {
    co_await Seconds(kLeadIn);
    // With no animator set, the sequence still waits out SceneTime and goes on to the menu.
    if (Splash) Splash->SetEnabled(true);
    co_await Seconds(SceneTime);
    engine().scenes().LoadScene(kMainMenuPosition);
}

}  // namespace bus
