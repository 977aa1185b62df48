// The accessibility page of the settings: text size, colours, hold or toggle for the pedal keys,
// steering return, and the key and gamepad bindings page. The choices are stored at once and put
// into AccessSettings::Current(). A remap is asked for here (remapAction) and answered by the
// window's input, which alone sees keys and buttons: it reads the request, and writes the
// bindings' names and a refusal into the page's labels.
#pragma once
#include <array>
#include <cstddef>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;
class Image;
struct AccessSettings;
class Text;
struct Sprite;

class AccessPanel : public Component {
public:
    static constexpr std::size_t kRows = 22;  // one per bindable action, in the bindings' order

    GameObject* panel = nullptr;
    GameObject* keysPanel = nullptr;
    GameObject* returnTo = nullptr;  // the settings panel: hidden while the page is open, shown after
    const Sprite* selectedSprite = nullptr;
    const Sprite* unselectedSprite = nullptr;
    std::array<Image*, 3> scaleFaces{};
    std::array<Image*, 2> paletteFaces{};      // standard, colour-blind safe
    std::array<Image*, 2> throttleFaces{};     // hold, toggle
    std::array<Image*, 2> brakeFaces{};
    std::array<Image*, 2> steerFaces{};        // returns, stays
    std::array<Text*, kRows> keyTexts{};       // written by the window's input
    std::array<Text*, kRows> padTexts{};
    Text* message = nullptr;                   // the last remap's outcome

    // A remap waiting for its key (or gamepad button when remapPad); -1: none.
    int remapAction = -1;
    bool remapPad = false;
    bool resetAsked = false;  // the bindings go back to their defaults at the window's next frame

    static void Describe(ClassBuilder<AccessPanel>& b);

    void Open();
    void Close();
    void OpenKeys();
    void CloseKeys();
    void Scale100();
    void Scale125();
    void Scale150();
    void PaletteStandard();
    void PaletteSafe();
    void ThrottleHold();
    void ThrottleToggle();
    void BrakeHold();
    void BrakeToggle();
    void SteerReturns();
    void SteerStays();
    void RemapKey(int action);
    void RemapPad(int action);
    void ResetKeys();

    // Shows a fixed label's wording (in the stored language) in the message line.
    void Say(const char* labelId, const char* detail = nullptr);

private:
    void Change(void (*edit)(AccessSettings&));
    void Mark();
    void Remap(int action, bool pad);
};

}  // namespace bus
