// A traffic activation volume: 2 s after the scene starts it switches the traffic system on and
// shows its first group; the bus's first entry shows the further group.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;

class TrafficActivator : public Component {
public:
    GameObject* trafficfirst = nullptr;  // (scene) shown 2 s after the scene starts
    GameObject* traffic = nullptr;       // (scene) shown when the bus first enters

    static void Describe(ClassBuilder<TrafficActivator>& b);

    void OnSceneStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void wait();
};

}  // namespace bus
