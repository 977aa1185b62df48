// The splash: waits half a second, plays the splash animation for SceneTime seconds, then loads
// the main menu (position 1 of the scene list).
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Animator;

class SplashScreen : public Component {
public:
    static constexpr double kLeadIn = 0.5;  // seconds of game time before the animation starts
    static constexpr int kMainMenuPosition = 1;

    Animator* Splash = nullptr;  // kept disabled by the scene; enabling it starts it
    float SceneTime = 3.5f;      // seconds the animation plays before the main menu is loaded

    static void Describe(ClassBuilder<SplashScreen>& b);

    void OnSceneStart() override;

private:
    Sequence PlaySplash();
};

}  // namespace bus
