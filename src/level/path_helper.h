// Trigger volume on one route point: passing it trims the route line, and a save point saves.
//
// Level designers set: a trigger Collider on the same object, the object's place in the route
// line's pathMain list, and isSaveGame. A save point saves only after the pick-up was served. Reacts to bodies tagged "Bus" only.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;

class PathHelper : public Component {
public:
    bool isSaveGame = false;  // (scene) passing this point makes the level resumable here

    static void Describe(ClassBuilder<PathHelper>& b);

    void OnTriggerEnter(Collider& other) override;
    // True once this level's passengers have boarded (or it was resumed): only then does a save
    // point store the pose; before that it only trims the route line.
    bool PickUpServed() const;
    // Writes "Save" = "Yes" and the pose of `other` ("X", "Y", "Z"; heading in "YR", degrees).
    void SaveGame(GameObject* other);
};

}  // namespace bus
