/*
 * Measures the frame rate and shows it on a label that outlives scene loads. OnFrame updates the
 * number, while Display copies it to the text once a second. ToggleFrameRateLabel gets the label
 * from FrameRateLabel, which builds it hidden on first use, and flips its text on or off.
 */
#include "frontend/fps_display.h"

#include <string>

#include "frontend/overlay_parts.h"
#include "platform/core/engine.h"

namespace bus {

namespace {
// Names the label at creation and finds it again in the toggle, so both must use this constant.
constexpr const char* kLabelName = "FPSDisplay";
}

void FPSDisplay::Describe(ClassBuilder<FPSDisplay>& b) {
    b.Field("avgFrameRate", &FPSDisplay::avgFrameRate).Field("display_Text", &FPSDisplay::display_Text);
    b.Op("Display", &FPSDisplay::Display);
}

void FPSDisplay::OnSceneStart() {
    display_Text = gameObject().GetComponent<Text>();
    if (!display_Text) {
        engine().log().Write("FPSDisplay needs a text label on its object");
        SetEnabled(false);
        return;
    }
    InvokeRepeating(&FPSDisplay::Display, 1, 1);
}

void FPSDisplay::OnFrame() {
    // Unscaled time, so slowed or paused game time does not change the rate. The result is the
    // latest frame's alone, not an average, and is truncated: 0.017 s gives 58.
    const double frame = engine().time().unscaledDeltaTime;
    // A frame measured as taking no time has no rate: the last one stands.
    if (frame > 0) avgFrameRate = static_cast<int>(1.0 / frame);
}

void FPSDisplay::Display() {
    if (display_Text) display_Text->text = std::to_string(avgFrameRate) + " FPS";
}

GameObject* FrameRateLabel(Engine& engine) {
    for (const auto& o : engine.objects())
        if (o && o->keepAlive() && !o->destroyed() && o->GetComponentInChildren<FPSDisplay>(true)) return o.get();
    GameObject* root = engine.CreateObject("FrameRate");
    engine.KeepAlive(root);
    Text* label = overlay::Label(root, kLabelName, "", {1130, 680, 140, 32}, 20, Color{0.6f, 1.0f, 0.6f, 1}, 50);
    label->alignment = TextAlign::Right;
    label->SetEnabled(false);  // the toggle shows it
    label->gameObject().AddComponent<FPSDisplay>();
    return root;
}

void ToggleFrameRateLabel(Engine& engine) {
    GameObject* root = FrameRateLabel(engine);
    GameObject* label = root->FindChild(kLabelName);
    // Only the text is switched, so FPSDisplay keeps measuring while hidden, and the first toggle
    // after creation shows the label.
    if (Text* text = label ? label->GetComponent<Text>() : nullptr) text->SetEnabled(!text->enabled());
}

}  // namespace bus
