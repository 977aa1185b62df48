/*
 * Holds the default bindings and the editable table copied from them, which finds an action by key
 * or button, takes remaps and turns rows into text. Rows sit at the index of their action, so a
 * lookup by action is a plain array access, while a lookup by key or button scans the rows. Save
 * stores just the rows that differ from the defaults, and Load lays the stored rows over a fresh
 * default table before checking the whole for clashes. Assigning, resetting and loading raise the
 * revision, so a reader can tell that text it has kept is out of date.
 */
#include "sdl/input/key_bindings.h"

#include <SDL2/SDL_keyboard.h>

#include <cstdio>
#include <cstring>
#include <set>

#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus::sdl {

namespace {

// SDL gives this the value -1, just below the first real button, so the range checks in
// AssignButton and Load can compare against it.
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
    {Action::FrameRate, SDLK_F3, SDLK_UNKNOWN, kNone, "Frame rate", "F3", "-"},
};

// Checked at compile time because DefaultOf, Of and the assign methods index rows by the action's
// number. A row out of place would hand one action another's controls.
constexpr bool InActionOrder() {
    for (std::size_t i = 0; i < std::size(kBindings); ++i)
        if (static_cast<std::size_t>(kBindings[i].action) != i) return false;
    return true;
}
static_assert(std::size(kBindings) == kActionCount && InActionOrder(), "one row per action, in its order");

}  // namespace

std::span<const KeyBinding> KeyBindings::All() { return kBindings; }

std::string KeyBindings::AsText() {
    // Prints the defaults, not the table in force. The widths pad but do not cut: "Reverse / gear
    // down" has 19 characters, so it pushes its later columns three to the right.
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

namespace {

const KeyBinding& DefaultOf(Action a) { return kBindings[static_cast<std::size_t>(a)]; }

// The stored key of an action: "Bind" and its English wording's letters ("BindSteerleft").
std::string StoredKey(const KeyBinding& b) {
    // Spaces and signs drop out, so "Drive / gear up" gives "BindDrivegearup". Rewording an
    // action's text therefore changes its key, and a remap saved under the old one is no longer
    // found.
    std::string key = "Bind";
    for (const char* c = b.what; *c; ++c)
        if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z')) key += *c;
    return key;
}

}  // namespace

const KeyBinding* BindingTable::ForKey(SDL_Keycode key) const {
    // Rows without a second key hold SDLK_UNKNOWN there, so without this test an unknown key would
    // match one of them, Handbrake first in the default table.
    if (key == SDLK_UNKNOWN) return nullptr;
    for (const KeyBinding& b : rows_)
        if (b.key == key || b.altKey == key) return &b;
    return nullptr;
}

const KeyBinding* BindingTable::ForButton(SDL_GameControllerButton button) const {
    // The driving rows have no button by default, so an invalid button would otherwise come back
    // as Throttle.
    if (button == kNone) return nullptr;
    for (const KeyBinding& b : rows_)
        if (b.button == button) return &b;
    return nullptr;
}

// A refusal with no conflict means the key itself can't be bound; otherwise the conflict points
// into this table's own rows. With the defaults, giving H to Door is refused and names Horn.
// Giving W to Throttle is accepted, since the row found is its own, and drops Up.
BindingTable::Result BindingTable::AssignKey(Action action, SDL_Keycode key) {
    if (key == SDLK_UNKNOWN || key == SDLK_ESCAPE) return {false, nullptr};
    if (const KeyBinding* other = ForKey(key); other && other->action != action) return {false, other};
    KeyBinding& row = rows_[static_cast<std::size_t>(action)];
    row.key = key;
    row.altKey = SDLK_UNKNOWN;
    ++revision_;
    return {};
}

BindingTable::Result BindingTable::AssignButton(Action action, SDL_GameControllerButton button) {
    // An action can't be stripped of its button here, as the empty value is refused too.
    if (button <= kNone || button >= SDL_CONTROLLER_BUTTON_MAX) return {false, nullptr};
    if (const KeyBinding* other = ForButton(button); other && other->action != action) return {false, other};
    rows_[static_cast<std::size_t>(action)].button = button;
    ++revision_;
    return {};
}

void BindingTable::Reset() {
    // The constructor runs this as well, so a new table already holds the defaults and its
    // revision is 1.
    for (std::size_t i = 0; i < kActionCount; ++i) rows_[i] = kBindings[i];
    ++revision_;
}

bool BindingTable::IsDefault() const {
    for (std::size_t i = 0; i < kActionCount; ++i)
        if (rows_[i].key != kBindings[i].key || rows_[i].altKey != kBindings[i].altKey ||
            rows_[i].button != kBindings[i].button)
            return false;
    return true;
}

bool BindingTable::Load(const KeyValueStore& store) {
    // Stored rows are tried on a separate table, so a bad one met halfway leaves no mix of old and
    // new in this one.
    BindingTable loaded;
    std::set<SDL_Keycode> keys;
    std::set<int> buttons;
    bool valid = true;
    for (KeyBinding& row : loaded.rows_) {
        const std::string& stored = store.ReadStringRef(StoredKey(row));
        if (stored.empty()) continue;  // never remapped: the default stays
        long key = 0, alt = 0, button = 0;
        char end = 0;
        // The trailing %c catches leftovers: "106 0 2" converts three values and passes, while
        // "106 0 2x" converts four and is rejected.
        if (std::sscanf(stored.c_str(), "%ld %ld %ld%c", &key, &alt, &button, &end) != 3 ||
            button < kNone || button >= SDL_CONTROLLER_BUTTON_MAX || key == SDLK_UNKNOWN) {
            valid = false;
            continue;
        }
        row.key = static_cast<SDL_Keycode>(key);
        row.altKey = static_cast<SDL_Keycode>(alt);
        row.button = static_cast<SDL_GameControllerButton>(button);
    }
    // Runs after all rows are read, because a stored key can also clash with a default that was
    // not remapped: Door stored as H collides with an untouched Horn. A row whose two keys are
    // equal fails as well.
    for (const KeyBinding& row : loaded.rows_) {
        for (SDL_Keycode k : {row.key, row.altKey})
            if (k != SDLK_UNKNOWN && !keys.insert(k).second) valid = false;
        if (row.button != kNone && !buttons.insert(row.button).second) valid = false;
    }
    // One bad row discards the whole stored set. A store with no remaps is valid and returns true
    // with the defaults.
    if (!valid) {
        Reset();
        return false;
    }
    // Just the rows are copied; taking the loaded table's revision too could set the counter back
    // and hide the change from readers.
    rows_ = loaded.rows_;
    ++revision_;
    return true;
}

void BindingTable::Save(KeyValueStore& store) const {
    for (const KeyBinding& row : rows_) {
        const KeyBinding& d = DefaultOf(row.action);
        // An unchanged row is written as an empty string, which Load takes as the default and
        // which also wipes an earlier remap.
        const bool changed = row.key != d.key || row.altKey != d.altKey || row.button != d.button;
        char text[64];
        std::snprintf(text, sizeof text, "%ld %ld %d", static_cast<long>(row.key), static_cast<long>(row.altKey),
                      static_cast<int>(row.button));
        store.WriteString(StoredKey(row), changed ? std::string(text) : std::string());
    }
}

BindingText BindingTable::KeysText(const KeyBinding& b) {
    BindingText out{};
    const KeyBinding& d = DefaultOf(b.action);
    // Both keys must match for the default wording to hold; a remapped button makes no difference
    // here.
    if (b.key == d.key && b.altKey == d.altKey) {
        std::snprintf(out.data(), out.size(), "%s", d.keys);
        return out;
    }
    // SDL's own key names; it keeps one buffer, so the first is copied before the second is asked.
    std::snprintf(out.data(), out.size(), "%s", SDL_GetKeyName(b.key));
    // AssignKey clears the second key, so a table row gets here through Load. The text is at most
    // 47 characters, which leaves room for at least the terminator, and a long name is cut.
    if (b.altKey != SDLK_UNKNOWN) {
        const std::size_t n = std::strlen(out.data());
        std::snprintf(out.data() + n, out.size() - n, " / %s", SDL_GetKeyName(b.altKey));
    }
    return out;
}

const char* BindingTable::ButtonName(SDL_GameControllerButton button) {
    // The names match the gamepad column of the default table, so a button reads the same before
    // and after a remap. Buttons without a case show as "-".
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "A";
        case SDL_CONTROLLER_BUTTON_B: return "B";
        case SDL_CONTROLLER_BUTTON_X: return "X";
        case SDL_CONTROLLER_BUTTON_Y: return "Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Back";
        case SDL_CONTROLLER_BUTTON_GUIDE: return "Guide";
        case SDL_CONTROLLER_BUTTON_START: return "Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "Left stick click";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "Right stick click";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LB";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RB";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "D-pad up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "D-pad down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "D-pad left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "D-pad right";
        case SDL_CONTROLLER_BUTTON_MISC1: return "Share";
        default: return "-";
    }
}

BindingText BindingTable::PadText(const KeyBinding& b) {
    BindingText out{};
    const KeyBinding& d = DefaultOf(b.action);
    // A row without a button shows its default control, so Throttle reads "Right trigger" until a
    // button is assigned to it.
    const char* name = b.button != kNone ? ButtonName(b.button) : d.gamepad;
    std::snprintf(out.data(), out.size(), "%s", name);
    return out;
}

BindingTable& BindingTable::Shared() {
    // Built with the defaults on the first call; stored remaps count once Load has been called on
    // it.
    static BindingTable table;
    return table;
}

}  // namespace bus::sdl
