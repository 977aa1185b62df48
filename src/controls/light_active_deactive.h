// A group of street lights that the night lighting switches (the first active one a night or
// day event finds); at its start it takes the current night state.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;

class LightActiveDeactive : public Component {
public:
    GameObject* lights = nullptr;  // the lamps' group

    void LightsActive();
    void LightsDeActive();

    void OnSceneStart() override;
    static void Describe(ClassBuilder<LightActiveDeactive>& b);
};

}  // namespace bus
