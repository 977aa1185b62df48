// Hands out sprites by name, each at one address for the life of the bank.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/ui/sprite.h"

namespace bus {

class SpriteBank {
public:
    // The bank the scenes share: sprites are content and outlive scene loads.
    static SpriteBank& Shared();

    // The sprite with this name, made (white, no file) if it is new.
    const Sprite* Get(std::string_view name);
    // Makes or updates a sprite; its address stays the same, so images showing it follow.
    const Sprite* Define(std::string_view name, Color color, std::string_view file = {});
    const Sprite* Find(std::string_view name) const;  // nullptr when unknown
    std::size_t size() const { return sprites_.size(); }

private:
    std::deque<Sprite> sprites_;  // a deque keeps addresses when it grows
    std::map<std::string, Sprite*, std::less<>> byName_;
};

}  // namespace bus
