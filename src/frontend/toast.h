// A short notice near the bottom of the screen, over every scene: a push message, or that no
// advertisement is ready. It goes away by itself after a few seconds of real time, so it also
// leaves while the game is paused; a new one replaces the one on show.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Text;

class Toast : public Component {
public:
    static constexpr double kSeconds = 3.5;  // real time
    static constexpr int kOrder = 40;        // above dialogs, the loading overlay and the ad card

    // The one toast of the run, made on first use on an object kept alive across scene loads.
    static Toast& Of(Engine& engine);
    static void Show(Engine& engine, std::string text);
    // A fixed label's wording in the stored language (English when the language matches none).
    static void ShowLabel(Engine& engine, const char* labelId);
    static std::string LabelWording(Engine& engine, const char* labelId);

    static void Describe(ClassBuilder<Toast>& b);

    GameObject* panel = nullptr;  // shown while a notice is up
    Text* message = nullptr;
    double secondsLeft = 0;       // real time until it goes

    void OnFrame() override;
};

}  // namespace bus
