// The minimap's orientation, a setting of the player's: heading up (the map turns with the bus)
// or north up. A click on the map switches it; the choice is stored ("MinimapNorthUp" = "Yes")
// and applied to the scene's minimap at every level start.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Minimap;

class MinimapOrientation : public Component {
public:
    Minimap* minimap = nullptr;  // (scene) the scene's first active minimap when unset

    static void Describe(ClassBuilder<MinimapOrientation>& b);

    void OnSceneStart() override;
    void Switch();  // the map's button
};

}  // namespace bus
