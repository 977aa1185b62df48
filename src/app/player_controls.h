// Hands what the player does in the window to the game: held pedals and wheel to the driven
// bus, on-screen touches to the buttons under them, and key presses to the buttons they stand
// for, so a key does exactly what its button does: nothing while the button is hidden or cannot
// be pressed.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "scenes/ui/button_binding.h"
#include "sdl/input/canvas_click.h"
#include "sdl/input/driver_input.h"

namespace bus {

class Button;
class Engine;

class PlayerControls {
public:
    explicit PlayerControls(Engine& engine) : engine_(engine) {}

    void Apply(const sdl::DriverInput& input);
    void ApplyClicks(const std::vector<sdl::CanvasClick>& clicks);
    bool driveBus = true;  // false while the built-in driver has the pedals and the wheel

private:
    // The button wired to the level controller's operation for this event; with mustReact, only
    // one that is shown and interactable. Null when there is none.
    Button* ButtonFor(const char* operation, ButtonBinding::Event event, bool mustReact);
    bool Press(const char* operation);  // clicks that operation's button when it can react

    // The button each pointer (the mouse, each finger) went down on, so a thumb on a pedal and
    // another on an arrow are held at once. A fixed few: a steady frame allocates nothing.
    struct Hold {
        std::int64_t pointer = -1;
        Button* button = nullptr;
    };
    Hold* HoldOf(std::int64_t pointer);

    Engine& engine_;
    std::array<Hold, 10> held_{};
    std::vector<ButtonBinding*> bindings_;  // reused by ButtonFor
};

}  // namespace bus
