// Trigger volume where one road patch of the city is replaced by the next.
//
// Level designers set: a trigger Collider on the same object, homePatch (the patch object to hide)
// and nextPath (the template of the patch to create). Fires once per level, for the first body
// tagged "Bus", behind the level controller's 3 s loading overlay. Patches are not saved: a resumed
// level starts with the scene's own.
#pragma once
#include "level/object_template.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;

class ActiveNextPatch : public Component {
public:
    GameObject* homePatch = nullptr;  // (scene) hidden when the patch is swapped
    ObjectTemplate nextPath;          // (scene) created then
    bool active = false;              // (code) already fired

    // The template is not listed: the registry holds values and references, not builders.
    static void Describe(ClassBuilder<ActiveNextPatch>& b);

    void OnSceneStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace bus
