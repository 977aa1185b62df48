// The frame-rate label: each frame takes the rate of that frame from its real duration, and once
// a second of game time the label on its own object shows it ("60 FPS"). While the game is
// paused the rate is still taken but the label waits, as its timer counts game time.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Text;

class FPSDisplay : public Component {
public:
    int avgFrameRate = 0;
    Text* display_Text = nullptr;

    static void Describe(ClassBuilder<FPSDisplay>& b);

    void OnSceneStart() override;
    void OnFrame() override;
    void Display();
};

// The window's frame-rate label over every scene, kept alive; made by the first F3.
GameObject* FrameRateLabel(Engine& engine);
// F3: shows or hides that label (the rate keeps being taken either way).
void ToggleFrameRateLabel(Engine& engine);

}  // namespace bus
