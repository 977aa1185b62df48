// Decides how each scene object is drawn, from its tag and the words of its name (or its
// parent's), with rules the game can add to; anything with a collider gets a look.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "sdl/render/scene_look.h"

namespace bus {
class GameObject;
}

namespace bus::sdl {

class LookTable {
public:
    struct Rule {
        std::string tag;   // exact tag; empty: any
        std::string word;  // in the name, ignoring case, spaces and underscores; empty: any
        LookStyle style;
        bool withoutCollider = false;  // also for objects that have no collider (people, lamps)
    };

    static LookTable Defaults();

    // Rules added later are tried first, so the game can override a default.
    void Add(Rule rule);
    void Clear() { rules_.clear(); }

    // hasCollider / dynamicBody describe the object's physics, for the fallbacks: a trigger
    // volume with no rule is a zone, a moving body a car, anything else solid; an object with no
    // collider and no rule for it is not drawn.
    LookStyle Classify(const GameObject& object, bool hasCollider, bool isTrigger, bool dynamicBody) const;

private:
    struct Compiled {
        Rule rule;
        std::string key;  // the word, normalised
    };
    std::vector<Compiled> rules_;  // most recent first
};

}  // namespace bus::sdl
