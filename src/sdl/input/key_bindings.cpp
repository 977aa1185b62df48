#include "sdl/input/key_bindings.h"

#include <cstdio>

namespace bus::sdl {

namespace {

constexpr SDL_GameControllerButton kNone = SDL_CONTROLLER_BUTTON_INVALID;

// Letters are chosen so no key does two things: E is the door, so the indicators sit on Z and C
// with the hazard lights between them on X.
constexpr KeyBinding kBindings[] = {
    {Action::Throttle, SDLK_UP, SDLK_w, kNone, "Throttle", "Up / W", "Right trigger"},
    {Action::Brake, SDLK_DOWN, SDLK_s, kNone, "Brake", "Down / S", "Left trigger"},
    {Action::SteerLeft, SDLK_LEFT, SDLK_a, kNone, "Steer left", "Left / A", "Left stick"},
    {Action::SteerRight, SDLK_RIGHT, SDLK_d, kNone, "Steer right", "Right / D", "Left stick"},
    {Action::Handbrake, SDLK_SPACE, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_A, "Handbrake", "Space", "A"},
    {Action::Door, SDLK_e, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_X, "Door", "E", "X"},
    {Action::Horn, SDLK_h, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_B, "Horn", "H", "B"},
    {Action::LowBeam, SDLK_l, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Headlights", "L", "D-pad left"},
    {Action::HighBeam, SDLK_k, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_UP, "High beam", "K", "D-pad up"},
    {Action::Wiper, SDLK_r, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Wiper", "R", "D-pad right"},
    {Action::LeftIndicator, SDLK_z, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Left indicator", "Z", "LB"},
    {Action::RightIndicator, SDLK_c, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Right indicator", "C", "RB"},
    {Action::Hazard, SDLK_x, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Hazard lights", "X", "D-pad down"},
    {Action::Camera, SDLK_v, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_Y, "Change camera", "V", "Y"},
    {Action::GearDrive, SDLK_g, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_RIGHTSTICK, "Drive / gear up", "G", "Right stick click"},
    {Action::GearReverse, SDLK_b, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_LEFTSTICK, "Reverse / gear down", "B", "Left stick click"},
    {Action::Cruise, SDLK_q, SDLK_UNKNOWN, kNone, "Cruise control", "Q", "-"},
    {Action::EngineStart, SDLK_i, SDLK_UNKNOWN, kNone, "Start engine", "I", "-"},
    {Action::Pause, SDLK_p, SDLK_ESCAPE, SDL_CONTROLLER_BUTTON_START, "Pause", "P / Esc", "Start"},
    {Action::Help, SDLK_F1, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_BACK, "Help", "F1", "Back"},
    {Action::FullScreen, SDLK_F11, SDLK_UNKNOWN, kNone, "Full screen", "F11", "-"},
};

}  // namespace

std::span<const KeyBinding> KeyBindings::All() { return kBindings; }

const KeyBinding* KeyBindings::ForKey(SDL_Keycode key) {
    if (key == SDLK_UNKNOWN) return nullptr;
    for (const KeyBinding& b : kBindings)
        if (b.key == key || b.altKey == key) return &b;
    return nullptr;
}

const KeyBinding* KeyBindings::ForButton(SDL_GameControllerButton button) {
    if (button == kNone) return nullptr;
    for (const KeyBinding& b : kBindings)
        if (b.button == button) return &b;
    return nullptr;
}

std::string KeyBindings::AsText() {
    std::string out;
    char line[128];
    std::snprintf(line, sizeof line, "%-16s %-10s %s\n", "Action", "Keyboard", "Gamepad");
    out += line;
    for (const KeyBinding& b : kBindings) {
        std::snprintf(line, sizeof line, "%-16s %-10s %s\n", b.what, b.keys, b.gamepad);
        out += line;
    }
    return out;
}

}  // namespace bus::sdl
