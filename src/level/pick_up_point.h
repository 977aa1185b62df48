// A pick-up stop: the bus parks by staying in its trigger until the ring is full, then the ticket
// step runs and the door prompt shows; the stop hides itself once the door button is up.
//
// Level designers set: a box trigger Collider on the stop's own object (disabled when the stop
// completes), imagePark, doorButton, msgText, msgPanel and pessengersObject. Only colliders whose
// object is tagged "Bus" count; each one staying inside adds 0.005 to the ring per physics step.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace bus {

class GameObject;
class Image;
class Text;

class PickUpPoint : public Component {
public:
    Image* imagePark = nullptr;            // fill ring over the stop
    GameObject* doorButton = nullptr;      // shown when boarding may begin
    Text* msgText = nullptr;               // the stop's prompt line
    GameObject* msgPanel = nullptr;        // the stop's prompt panel
    bool isPark = false;                   // (code) this stop has been completed
    GameObject* pessengersObject = nullptr; // the passengers waiting here

    static void Describe(ClassBuilder<PickUpPoint>& b);

    void OnSceneStart() override;
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    void DoorOpen();      // from the ticket step: door button up, prompt for 2 s, then the stop goes
    Sequence WaitForMsg();

private:
    float spareFill_ = 0;  // the ring's fill when the scene gave no ring image
};

}  // namespace bus
