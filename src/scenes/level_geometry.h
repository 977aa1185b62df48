// On each level object: the level's content (roads, city parts, placed triggers), so the renderer
// and the minimap can draw the city that the level object stands for.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

struct LevelData;

class LevelGeometry : public Component {
public:
    const LevelData* data = nullptr;  // owned by the content set, which outlives every scene
    int levelIndex = 0;

    static void Describe(ClassBuilder<LevelGeometry>& b);
};

}  // namespace bus
