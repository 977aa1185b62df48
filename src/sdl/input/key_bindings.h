// The game's keyboard and gamepad bindings, as one table: the input mapper reads it and the help
// overlay and the README show it.
#pragma once
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keycode.h>

#include <span>
#include <string>

namespace bus::sdl {

enum class Action {
    Throttle, Brake, SteerLeft, SteerRight, Handbrake, Door, Horn, LowBeam, HighBeam, Wiper,
    LeftIndicator, RightIndicator, Hazard, Camera, GearDrive, GearReverse, Cruise, EngineStart, Pause, Help,
    FullScreen,
};

struct KeyBinding {
    Action action;
    SDL_Keycode key;
    SDL_Keycode altKey;  // SDLK_UNKNOWN: none
    SDL_GameControllerButton button;  // SDL_CONTROLLER_BUTTON_INVALID: none (or an axis, see below)
    const char* what;     // shown to the player
    const char* keys;     // as the player reads them
    const char* gamepad;
};

class KeyBindings {
public:
    static std::span<const KeyBinding> All();
    static const KeyBinding* ForKey(SDL_Keycode key);
    static const KeyBinding* ForButton(SDL_GameControllerButton button);
    // The table as plain text, one binding a line: "Door  E  X".
    static std::string AsText();
};

}  // namespace bus::sdl
