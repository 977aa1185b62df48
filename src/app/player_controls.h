// Hands what the player does in the window to the game: held pedals and wheel to the driven
// bus, key presses and on-screen touches to the operations their buttons stand for.
#pragma once
#include <vector>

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
    // Calls a level-controller operation by its name, so a key does what its button does.
    void Call(const char* operation);
    Engine& engine_;
    Button* held_ = nullptr;  // the button under the pointer since it went down
};

}  // namespace bus
