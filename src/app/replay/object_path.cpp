/*
 * Turns a scene object into a textual path and back. ObjectPath climbs from the object to its root
 * and writes the names in reverse, and FindObjectByPath walks down again one part at a time. Both
 * count places among live objects of the same name in the same list order, so a change to the
 * counting in one must be made in the other.
 */
#include "app/replay/object_path.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace bus {

namespace {

// Destroyed objects can still stand in the lists; counting them would shift the places of the
// namesakes after them.
bool Live(const GameObject* o) { return o && !o->destroyed(); }

// The place of `o` among the live siblings (or roots) with its name.
int PlaceAmongNamesakes(const Engine& engine, const GameObject& o) {
    int place = 0;
    if (const GameObject* parent = o.parent()) {
        for (const GameObject* c : parent->children()) {
            if (c == &o) return place;
            if (Live(c) && c->name == o.name) ++place;
        }
        return place;
    }
    for (const auto& r : engine.objects()) {
        if (r.get() == &o) return place;
        if (Live(r.get()) && !r->parent() && r->name == o.name) ++place;
    }
    return place;
}

}  // namespace

std::size_t ObjectPath(const Engine& engine, const GameObject& object, char* out, std::size_t size) {
    constexpr int kMaxDepth = 32;
    const GameObject* chain[kMaxDepth];
    int depth = 0;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (depth == kMaxDepth) return 0;
        chain[depth++] = o;
    }
    std::size_t used = 0;
    for (int i = depth - 1; i >= 0; --i) {
        const int n = std::snprintf(out + used, size - used, "%s%s#%d", i == depth - 1 ? "" : "/",
                                    chain[i]->name.c_str(), PlaceAmongNamesakes(engine, *chain[i]));
        // snprintf returns the length it wanted, without the terminating zero. With 10 bytes left,
        // 9 characters fit and 10 do not.
        if (n < 0 || static_cast<std::size_t>(n) >= size - used) return 0;
        used += static_cast<std::size_t>(n);
    }
    return used;
}

GameObject* FindObjectByPath(Engine& engine, std::string_view path) {
    GameObject* at = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // The last # is the separator, so a name may hold one itself: "Lamp#2#0" is the first
        // object named "Lamp#2".
        const std::size_t hash = part.rfind('#');
        if (hash == std::string_view::npos) return nullptr;
        const std::string_view name = part.substr(0, hash);
        const int want = std::atoi(std::string(part.substr(hash + 1)).c_str());
        int place = 0;
        GameObject* found = nullptr;
        auto consider = [&](GameObject* c) {
            // Only live namesakes advance the place: for "PayButton#1" the first match raises it
            // from 0 to 1 and the second is taken.
            if (found || !Live(c) || c->name != name) return;
            if (place++ == want) found = c;
        };
        if (at) {
            for (GameObject* c : at->children()) consider(c);
        } else {
            for (const auto& r : engine.objects())
                if (!r->parent()) consider(r.get());
        }
        if (!found) return nullptr;
        at = found;
    }
    return at;
}

}  // namespace bus
