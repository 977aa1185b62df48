// Trigger volume across the road where the level's second city replaces the home city.
//
// Level designers set: a trigger Collider on the same object. Fires once per level, for the first
// body tagged "Bus", by calling ActiveNextCity() of the LevelManager on the active object tagged
// "Level".
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class ActiveNextCity : public Component {
public:
    bool active = false;  // (code) already fired

    static void Describe(ClassBuilder<ActiveNextCity>& b);

    void OnSceneStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace bus
