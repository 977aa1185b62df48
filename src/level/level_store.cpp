/*
 * Gives level code a store that is never null and checks what it reads before use. An index must
 * fit its list, and a start pose must be finite and near the level; a rejected value is logged and
 * the caller falls back to entry 0 or the start marker.
 */
#include "level/level_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

KeyValueStore& LevelStore(Engine& engine) {
    if (engine.store) return *engine.store;
    // One store serves all engines without their own, so what one writes there the others read
    // until the program ends.
    static std::unique_ptr<KeyValueStore> none = KeyValueStore::InMemory();
    return *none;
}

int StoredIndex(Engine& engine, const char* key, std::size_t count) {
    const int stored = LevelStore(engine).ReadInt(key);
    // With 3 entries, a stored 2 is returned, while 3 or -1 is logged and becomes 0.
    if (stored >= 0 && static_cast<std::size_t>(stored) < count) return stored;
    if (stored == 0) return 0;  // an empty list: the caller has nothing to index anyway
    engine.log().Write(std::string(key) + " " + std::to_string(stored) + " indexes none of " +
                       std::to_string(count) + " entries; using 0");
    return 0;
}

namespace {

// The limits start inverted, so the first point added sets both corners and a box without points
// holds nothing.
struct Box {
    Vec3 low{INFINITY, INFINITY, INFINITY};
    Vec3 high{-INFINITY, -INFINITY, -INFINITY};
    void Add(const Vec3& p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    bool Holds(const Vec3& p, float margin) const {
        return p.x >= low.x - margin && p.x <= high.x + margin && p.y >= low.y - margin &&
               p.y <= high.y + margin && p.z >= low.z - margin && p.z <= high.z + margin;
    }
};

// Counts object positions, not their sizes, and includes hidden objects.
void AddTree(const GameObject& o, Box& box) {
    box.Add(o.position());
    for (const GameObject* child : o.children()) AddTree(*child, box);
}

}  // namespace

bool StoredStartPose(Engine& engine, const GameObject& start, Vec3& position, float& heading) {
    const KeyValueStore& store = LevelStore(engine);
    position = {store.ReadFloat(keys::kX), store.ReadFloat(keys::kY), store.ReadFloat(keys::kZ)};
    heading = store.ReadFloat(keys::kYR);
    Box level;
    // Without a parent, only the marker and its own children define the level. If x runs from -100
    // to 900, the margin accepts -600 to 1400.
    AddTree(start.parent() ? *start.parent() : start, level);
    const bool finite = std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) &&
                        std::isfinite(heading);
    if (finite && level.Holds(position, kLevelMargin) && std::fabs(heading) <= kMaxHeading) return true;
    char line[256];
    std::snprintf(line, sizeof line,
                  "Stored start pose X %g Y %g Z %g YR %g is %s; the level starts at its start position",
                  static_cast<double>(position.x), static_cast<double>(position.y), static_cast<double>(position.z),
                  static_cast<double>(heading), finite ? "outside the level" : "not finite");
    engine.log().Write(line);
    // Position and heading still hold the rejected values here, so the caller must not use them
    // after false.
    return false;
}

}  // namespace bus
