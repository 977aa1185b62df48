/*
 * Notes once which entries of LevelActivator::Levels are inactive, then answers whether an object
 * lies under one of them. It is a snapshot of plain pointers, so build it after the activator has
 * run and drop it with the scene.
 */
#include "level/hidden_levels.h"

#include <algorithm>

#include "level/level_activator.h"
#include "platform/core/engine.h"

namespace bus {

HiddenLevels::HiddenLevels(const Engine& engine) {
    const LevelActivator* activator = engine.FindFirst<LevelActivator>();
    if (!activator) return;
    bool shown = false;
    for (const GameObject* level : activator->Levels) {
        if (!level) continue;
        if (level->activeSelf()) {
            shown = true;
        } else {
            roots_.push_back(level);
        }
    }
    // Before a level is shown all of them are inactive, and keeping them would also leave out the
    // one about to appear.
    if (!shown) roots_.clear();
}

bool HiddenLevels::Holds(const GameObject& o) const {
    // A hidden level's root is hidden itself: only such ancestors are looked up.
    for (const GameObject* at = &o; at; at = at->parent())
        if (!at->activeSelf() && std::find(roots_.begin(), roots_.end(), at) != roots_.end()) return true;
    return false;
}

const std::vector<std::unique_ptr<GameObject>>& HiddenLevels::ObjectsOf(const Engine& engine) {
    return engine.objects();
}

}  // namespace bus
