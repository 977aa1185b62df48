// The game's keyboard and gamepad bindings. All() is the default table (the README shows it);
// BindingTable::Shared() is the one in force, which the player remaps in the settings panel and
// which the input mapper and the help overlay read.
#pragma once
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keycode.h>

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace bus {
class KeyValueStore;
}

namespace bus::sdl {

enum class Action {
    Throttle, Brake, SteerLeft, SteerRight, Handbrake, Door, Horn, LowBeam, HighBeam, Wiper,
    LeftIndicator, RightIndicator, Hazard, Camera, GearDrive, GearReverse, Cruise, EngineStart, Pause, Help,
    FullScreen, FrameRate,
};
inline constexpr std::size_t kActionCount = 22;

struct KeyBinding {
    Action action;
    SDL_Keycode key;
    SDL_Keycode altKey;  // SDLK_UNKNOWN: none
    SDL_GameControllerButton button;  // SDL_CONTROLLER_BUTTON_INVALID: none (or an axis, see below)
    const char* what;     // shown to the player
    const char* keys;     // as the player reads them (the default keys)
    const char* gamepad;  // the default gamepad control, a stick or trigger for the driving axes
};

class KeyBindings {
public:
    static std::span<const KeyBinding> All();
    // The table as plain text, one binding a line: "Door  E  X".
    static std::string AsText();
};

// A binding's controls as the player reads them, without allocating: "Up / W", "D-pad left".
using BindingText = std::array<char, 48>;

// The bindings in force. A key or button does one thing: a remap onto one that another action
// uses is refused and names that action. Escape is kept for leaving a remap, never bound anew.
class BindingTable {
public:
    struct Result {
        bool ok = true;
        const KeyBinding* conflict = nullptr;  // the action already using it, when refused for that
    };

    BindingTable() { Reset(); }
    std::span<const KeyBinding> rows() const { return rows_; }
    const KeyBinding& Of(Action action) const { return rows_[static_cast<std::size_t>(action)]; }
    const KeyBinding* ForKey(SDL_Keycode key) const;
    const KeyBinding* ForButton(SDL_GameControllerButton button) const;

    // The action's keys become just `key`.
    Result AssignKey(Action action, SDL_Keycode key);
    Result AssignButton(Action action, SDL_GameControllerButton button);
    void Reset();
    bool IsDefault() const;
    int revision() const { return revision_; }  // goes up with every change

    // One stored string per action ("Bind<Action>": key, second key, button). A missing, damaged
    // or conflicting stored table leaves the defaults; Load returns false when it had to.
    bool Load(const KeyValueStore& store);
    void Save(KeyValueStore& store) const;

    static BindingText KeysText(const KeyBinding& b);
    static BindingText PadText(const KeyBinding& b);  // English; the help overlay translates it
    static const char* ButtonName(SDL_GameControllerButton button);

    static BindingTable& Shared();

private:
    std::array<KeyBinding, kActionCount> rows_{};
    int revision_ = 0;
};

}  // namespace bus::sdl
