/*
 * Registers the component's level data and level index as named fields.
 */
#include "scenes/level_geometry.h"

#include "content/level_data.h"

namespace bus {

void LevelGeometry::Describe(ClassBuilder<LevelGeometry>& b) {
    b.Field("data", &LevelGeometry::data).Field("levelIndex", &LevelGeometry::levelIndex);
}

}  // namespace bus
