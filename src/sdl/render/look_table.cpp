/*
 * Picks a drawing style for a scene object from an ordered list of rules, with its physics as the
 * fallback. Add normalises a rule's word once and puts the rule at the front; Classify walks from
 * the front, and the first rule whose collider, tag and name tests all pass decides. Names go
 * through the same normalising as the words, so the two can be compared directly. Defaults builds
 * its table through Add, which makes the order of its lines part of the result.
 */
#include "sdl/render/look_table.h"

#include <array>
#include <cctype>

#include "platform/core/game_object.h"

namespace bus::sdl {

namespace {

// Names are normalised in a fixed stack buffer, so a test allocates nothing; letters past the 63rd
// are dropped and a word there is not found.
constexpr std::size_t kMaxName = 63;

// Lower case without spaces, underscores or dashes: "Pick Up_Point" reads "pickuppoint".
std::size_t Normalise(std::string_view in, std::array<char, kMaxName + 1>& out) {
    std::size_t n = 0;
    for (char ch : in) {
        // std::tolower is undefined for negative values other than EOF, which a signed char would
        // give for bytes above 127.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == ' ' || c == '_' || c == '-') continue;
        if (n >= kMaxName) break;
        out[n++] = static_cast<char>(std::tolower(c));
    }
    out[n] = '\0';
    return n;
}

// The key may sit anywhere in the name, even inside a longer word. A "Cube" whose parent is "Fuel
// Station" matches "fuel" through the parent.
bool NameHas(const GameObject& o, std::string_view key) {
    std::array<char, kMaxName + 1> buf{};
    for (const GameObject* g = &o; g; g = g->parent()) {
        const std::size_t n = Normalise(g->name, buf);
        if (std::string_view(buf.data(), n).find(key) != std::string_view::npos) return true;
        if (g != &o) break;  // the object itself, then its parent only
    }
    return false;
}

}  // namespace

void LookTable::Add(Rule rule) {
    std::array<char, kMaxName + 1> buf{};
    const std::size_t n = Normalise(rule.word, buf);
    // The key is already in buf, so the rule can be moved away here. An empty word, or one of
    // separators alone, gives an empty key, which fits any name.
    rules_.insert(rules_.begin(), Compiled{std::move(rule), std::string(buf.data(), n)});
}

LookStyle LookTable::Classify(const GameObject& o, bool hasCollider, bool isTrigger, bool dynamicBody) const {
    for (const Compiled& c : rules_) {
        if (!hasCollider && !c.rule.withoutCollider) continue;
        // Tags are compared exactly, upper and lower case included, unlike names.
        if (!c.rule.tag.empty() && o.tag != c.rule.tag) continue;
        if (!c.key.empty() && !NameHas(o, c.key)) continue;
        return c.rule.style;
    }
    if (!hasCollider) return {};
    // Tested before the moving body, so a trigger that moves is still a zone.
    if (isTrigger) return {Look::Zone, {255, 255, 255, 46}, IconKind::None};
    if (dynamicBody) return {Look::Car, {200, 60, 60, 255}, IconKind::None};
    return {Look::Solid, {118, 120, 126, 255}, IconKind::None};
}

LookTable LookTable::Defaults() {
    LookTable t;
    auto add = [&t](std::string tag, std::string word, Look look, SDL_Color colour, IconKind icon = IconKind::None,
                    bool bare = false) { t.Add({std::move(tag), std::move(word), {look, colour, icon}, bare}); };
    // Added in reverse priority: the last one added is tried first.
    constexpr SDL_Color kAmber{255, 184, 28, 255};
    add("", "building", Look::Building, {170, 166, 158, 255});
    add("", "wall", Look::Solid, {118, 120, 126, 255});
    add("", "zone", Look::Hidden, {});
    add("", "weather", Look::Hidden, {});
    add("", "rescue", Look::Wall, {230, 40, 40, 255});
    add("", "route", Look::Hidden, {});
    add("", "savepoint", Look::Hidden, {});
    add("", "path", Look::Hidden, {});
    add("", "activator", Look::Hidden, {});
    add("", "patch", Look::Hidden, {});
    add("", "citytrigger", Look::Hidden, {});
    add("", "secondcity", Look::Hidden, {});
    add("", "streetlight", Look::StreetLight, {255, 214, 150, 255}, IconKind::None, true);
    add("", "lamp", Look::StreetLight, {255, 214, 150, 255}, IconKind::None, true);
    add("", "walker", Look::Person, {90, 150, 220, 255}, IconKind::None, true);
    // Has to stay above "waitingpassengers", which contains this word: the rule added later wins.
    add("", "passenger", Look::Person, {90, 150, 220, 255}, IconKind::None, true);
    add("", "pessenger", Look::Person, {90, 150, 220, 255}, IconKind::None, true);
    add("", "character", Look::Person, {90, 150, 220, 255}, IconKind::None, true);
    // A stop's group of waiting people is a place, not someone standing there.
    add("", "waitingpassengers", Look::Hidden, {}, IconKind::None, true);
    add("", "barrier", Look::Barrier, {220, 40, 40, 255}, IconKind::None, true);
    add("", "toll", Look::TollPlaza, {120, 160, 220, 255});
    add("", "toot", Look::TollPlaza, {120, 160, 220, 255});
    add("", "signal", Look::Signal, {30, 32, 36, 255}, IconKind::None, true);
    add("", "trafficlight", Look::Signal, {30, 32, 36, 255}, IconKind::None, true);
    add("", "redlight", Look::RedLight, {230, 40, 40, 255});
    add("", "sign", Look::SpeedSign, {230, 40, 40, 255});
    add("", "speedlimit", Look::SpeedSign, {230, 40, 40, 255});
    add("", "camera", Look::SpeedCamera, {70, 80, 96, 255});
    add("", "wash", Look::Station, {60, 170, 220, 255}, IconKind::Wash);
    add("", "tyre", Look::Station, {150, 130, 200, 255}, IconKind::Tyre);
    add("", "tire", Look::Station, {150, 130, 200, 255}, IconKind::Tyre);
    add("", "service", Look::Station, {80, 140, 230, 255}, IconKind::Service);
    add("", "fuel", Look::Station, {235, 96, 60, 255}, IconKind::Fuel);
    add("Fuel Point", "", Look::Station, {235, 96, 60, 255}, IconKind::Fuel);
    add("", "parking", Look::Parking, {240, 240, 240, 255});
    // Tried before "sign", so a collider named "Bus Stop Sign" becomes a stop bay and not a speed
    // sign.
    add("", "stop", Look::StopBay, kAmber);
    add("", "pickup", Look::StopBay, kAmber);
    add("", "droppoint", Look::StopBay, kAmber);
    add("", "drop", Look::StopBay, kAmber);
    add("Drop Point", "", Look::StopBay, kAmber);
    // Added last, so the tag beats the words: a tagged bus named "City Service" would otherwise
    // match "service" and be drawn as a station.
    add("Bus", "", Look::Bus, {245, 190, 30, 255});
    return t;
}

}  // namespace bus::sdl
