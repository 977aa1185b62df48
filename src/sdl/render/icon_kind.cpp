/*
 * Works out from a sprite's name which icon it stands for and whether that is its on or off form.
 * MatchIcon cuts the name into lower-case words held in a fixed buffer, and both lookups then run
 * on those words. KindOf takes the first rule that fits, so the order of its tests is part of the
 * result; StateOf is asked only when an icon was found. A name that fits no rule gives None with a
 * Neutral state.
 */
#include "sdl/render/icon_kind.h"

#include <array>
#include <cctype>
#include <initializer_list>

namespace bus::sdl {

namespace {

constexpr int kMaxWords = 8;
constexpr int kMaxWordLen = 15;

// Each word is null-terminated inside its 16 chars, which the comparisons rely on; only the first
// `count` entries are finished words.
struct Words {
    std::array<std::array<char, kMaxWordLen + 1>, kMaxWords> word{};
    int count = 0;

    bool Has(std::string_view w) const {
        for (int i = 0; i < count; ++i)
            if (w == std::string_view(word[static_cast<std::size_t>(i)].data())) return true;
        return false;
    }
    // Two words next to each other, in order.
    bool HasPair(std::string_view a, std::string_view b) const {
        for (int i = 0; i + 1 < count; ++i)
            if (a == std::string_view(word[static_cast<std::size_t>(i)].data()) &&
                b == std::string_view(word[static_cast<std::size_t>(i + 1)].data()))
                return true;
        return false;
    }
    bool Any(std::initializer_list<std::string_view> ws) const {
        for (std::string_view w : ws)
            if (Has(w)) return true;
        return false;
    }
};

// A capital starts a new word only after a small letter, so a run of capitals stays together:
// "HUDPause" is the single word "hudpause" and matches nothing. Words past the eighth are ignored,
// and letters past a word's fifteenth are dropped.
Words Split(std::string_view name) {
    Words out;
    int len = 0;
    auto end = [&] {
        if (len > 0 && out.count < kMaxWords) ++out.count;
        len = 0;
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalpha(c)) {
            end();
            continue;
        }
        const bool upper = std::isupper(c) != 0;
        const bool prevLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        if (upper && prevLower) end();
        // Must come before the write: once eight words are finished, `count` is one past the last
        // slot.
        if (out.count >= kMaxWords) break;
        if (len < kMaxWordLen) {
            auto& w = out.word[static_cast<std::size_t>(out.count)];
            w[static_cast<std::size_t>(len++)] = static_cast<char>(std::tolower(c));
            w[static_cast<std::size_t>(len)] = '\0';
        }
    }
    end();
    return out;
}

// Names often fit several rules: "leftDoor" is a Door since door is tested ahead of left, and
// "engineStart" becomes Play since start is tested ahead of engine. Before adding or moving a
// rule, check which names it would take from the rules below it.
IconKind KindOf(const Words& w) {
    // Frames, bars and gauges are shapes of their own, whatever they measure.
    if (w.Any({"frame", "panel", "background", "bar", "gauge", "meter", "ring", "fill", "selected", "unselected"}))
        return IconKind::None;
    const bool beam = w.Any({"bheem", "beam", "headlight", "headlights", "lights", "light"});
    // Tested before the beams, so "hazardLights" is Hazard and not LowBeam.
    if (w.Has("hazard")) return IconKind::Hazard;
    if (beam && w.Any({"high", "hight"})) return IconKind::HighBeam;
    if (beam) return IconKind::LowBeam;
    if (w.Has("wiper")) return IconKind::Wiper;
    if (w.HasPair("hand", "brake") || w.Any({"handbrake", "parking"})) return IconKind::Handbrake;
    if (w.Any({"criuse", "cruise", "crouse"})) return IconKind::Cruise;
    if (w.Has("eco")) return IconKind::Eco;
    if (w.Has("power")) return IconKind::Power;
    if (w.Has("normal")) return IconKind::Normal;
    if (w.Any({"fuel", "petrol", "gas"})) return IconKind::Fuel;
    if (w.Has("door")) return IconKind::Door;
    if (w.Has("horn")) return IconKind::Horn;
    if (w.Has("indicator") && w.Has("left")) return IconKind::IndicatorLeft;
    if (w.Has("indicator") && w.Has("right")) return IconKind::IndicatorRight;
    if (w.Has("left")) return IconKind::IndicatorLeft;
    if (w.Has("right")) return IconKind::IndicatorRight;
    if (w.Any({"camera", "cam", "view"})) return IconKind::Camera;
    if (w.Has("pause")) return IconKind::Pause;
    if (w.Any({"play", "resume", "start", "next"})) return IconKind::Play;
    if (w.Any({"home", "menu"})) return IconKind::Home;
    if (w.Any({"restart", "retry", "reset", "rescue"})) return IconKind::Restart;
    if (w.Any({"setting", "settings", "controls", "options"})) return IconKind::Settings;
    if (w.Any({"map", "maps", "minimap"})) return IconKind::Map;
    if (w.Any({"sound", "audio", "music", "volume"})) return w.Has("off") ? IconKind::SoundOff : IconKind::Sound;
    if (w.Any({"close", "cancel", "exit"})) return IconKind::Close;
    if (w.Any({"coin", "coins", "money", "cash", "reward"})) return IconKind::Coin;
    if (w.Any({"tyre", "tire", "tyres", "tires"})) return IconKind::Tyre;
    if (w.Any({"wash", "clean"})) return IconKind::Wash;
    if (w.Any({"service", "oil", "repair"})) return IconKind::Service;
    if (w.Any({"lock", "locked"})) return IconKind::Lock;
    if (w.Any({"star", "stars"})) return IconKind::Star;
    if (w.Any({"steering", "wheel"})) return IconKind::Steering;
    // "gearD" splits into gear and d. The single letter counts only right after gear, so a stray d
    // elsewhere in a name does not pick this icon.
    if (w.Any({"drive", "forward"}) || w.HasPair("gear", "d")) return IconKind::GearDrive;
    if (w.Any({"reverse"}) || w.HasPair("gear", "r")) return IconKind::GearReverse;
    if (w.Any({"garage", "shop"})) return IconKind::Garage;
    if (w.Has("engine")) return IconKind::Engine;
    if (w.Any({"temp", "temprature", "temperature", "climate", "heater"}) || w.HasPair("air", "con"))
        return IconKind::Temperature;
    return IconKind::None;
}

IconState StateOf(const Words& w) {
    // Off goes first because its names can hold an On word: "unPress" splits into un and press,
    // and press by itself would mean On.
    if (w.Any({"off", "deactive", "inactive", "disabled"}) || w.HasPair("un", "press")) return IconState::Off;
    if (w.Any({"on", "active", "press", "pressed", "enabled"})) return IconState::On;
    return IconState::Neutral;
}

}  // namespace

IconMatch MatchIcon(std::string_view spriteName) {
    const Words w = Split(spriteName);
    IconMatch m;
    m.kind = KindOf(w);
    if (m.kind != IconKind::None) m.state = StateOf(w);
    return m;
}

}  // namespace bus::sdl
