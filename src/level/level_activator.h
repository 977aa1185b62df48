// Shows the level object chosen in "Level" when the game-play scene loads.
//
// The scene builder creates every level object hidden and lists them here by level index; showing
// one creates its LevelManager, which puts up that level's home city.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;

class LevelActivator : public Component {
public:
    std::vector<GameObject*> Levels;  // (scene) one level object per level index

    static void Describe(ClassBuilder<LevelActivator>& b);

    // A "Level" that indexes no entry (a damaged save) shows level 0, with a log line.
    void OnCreated() override;
};

}  // namespace bus
