// The house advertisement the local advertising service plays: a full-screen card of the game's
// own (a city skyline, a bus of the garage, the title) with a countdown of real seconds and a
// close button. It covers every scene and takes every tap while it shows; closing it before the
// countdown ends is a skip, and at the end it goes by itself, watched.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Button;
class Image;
class LocalServices;
class Text;

class AdCard : public Component {
public:
    static constexpr int kOrder = 30;  // above the loading overlay, below the toast

    // Made on first use on an object kept alive across scene loads.
    static AdCard& Of(Engine& engine);

    static void Describe(ClassBuilder<AdCard>& b);

    GameObject* screen = nullptr;  // shown while an advertisement plays
    Text* title = nullptr;
    Text* tagline = nullptr;
    Text* countdown = nullptr;     // whole seconds left
    Image* progress = nullptr;     // the part of the advertisement still to come
    Button* closeButton = nullptr;

    void OnFrame() override;
    void Close();  // the close button

private:
    LocalServices* services_ = nullptr;
    int shownSeconds_ = -1;
};

}  // namespace bus
