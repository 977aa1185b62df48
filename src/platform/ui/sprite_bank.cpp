/*
 * Keeps one Sprite per name: the deque owns it and the map points to it, so Define rewrites a
 * known sprite in place while Get returns it unchanged.
 */
#include "platform/ui/sprite_bank.h"

namespace bus {

SpriteBank& SpriteBank::Shared() {
    static SpriteBank bank;
    return bank;
}

const Sprite* SpriteBank::Get(std::string_view name) {
    if (const Sprite* s = Find(name)) return s;
    return Define(name, Color{});
}

const Sprite* SpriteBank::Define(std::string_view name, Color color, std::string_view file) {
    auto it = byName_.find(name);
    Sprite* s = nullptr;
    if (it != byName_.end()) {
        s = it->second;
    } else {
        s = &sprites_.emplace_back();
        s->name = std::string(name);
        byName_.emplace(s->name, s);
    }
    // Both fields are overwritten on a known sprite too, so leaving out the file clears an earlier
    // one.
    s->color = color;
    s->file = std::string(file);
    return s;
}

const Sprite* SpriteBank::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace bus
