// A drop stop: the bus parks by staying in its trigger until the ring is full; the door button
// and prompt show at once, the distance display stops and the level can no longer be resumed.
//
// Level designers set: a box trigger Collider on the stop's own object (disabled when the stop
// completes), the tag "Drop Point" (the distance display measures to it), imagePark, doorButton,
// msgText, msgPanel and pessengersObject. Only colliders whose object is tagged "Bus" count.
// isPark is shared by every drop stop: the first one completed admits no other in the level.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace bus {

class GameObject;
class Image;
class Text;

class DropPoint : public Component {
public:
    Image* imagePark = nullptr;
    GameObject* doorButton = nullptr;
    Text* msgText = nullptr;
    GameObject* msgPanel = nullptr;
    GameObject* pessengersObject = nullptr;

    // Class-wide: the bus has parked at a drop stop in this level. Reset by every drop stop's
    // start and every completed pick-up; read by BusSetting::DoorButtonActive.
    static inline bool isPark = false;
    static void ResetShared() { isPark = false; }  // tests: back to its value at app start

    static void Describe(ClassBuilder<DropPoint>& b);

    void OnSceneStart() override;
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    Sequence WaitForMsg();  // prompt panel for 2 s, then the stop hides itself

private:
    float spareFill_ = 0;  // the ring's fill when the scene gave no ring image
};

}  // namespace bus
