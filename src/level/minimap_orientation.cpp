/*
 * Keeps the minimap's rotation and its stored setting in step: read at scene start, flipped and
 * saved by Switch. The stored flag is the opposite of rotateWithTarget.
 */
#include "level/minimap_orientation.h"

#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/world/minimap.h"
#include "state/stored_keys.h"

namespace bus {

void MinimapOrientation::Describe(ClassBuilder<MinimapOrientation>& b) {
    b.Field("minimap", &MinimapOrientation::minimap).Op("Switch", &MinimapOrientation::Switch);
}

void MinimapOrientation::OnSceneStart() {
    if (!minimap) minimap = engine().FindFirstActive<Minimap>();
    // Any value but Yes leaves the map turning with its target.
    if (minimap) minimap->rotateWithTarget = LevelStore(engine()).ReadStringRef(keys::kMinimapNorthUp) != keys::kYes;
}

void MinimapOrientation::Switch() {
    if (!minimap) return;
    minimap->rotateWithTarget = !minimap->rotateWithTarget;
    // Switching a turning map stores Yes, which the next start reads back as not turning.
    LevelStore(engine()).WriteString(keys::kMinimapNorthUp, minimap->rotateWithTarget ? keys::kNo : keys::kYes);
}

}  // namespace bus
