// A toll plaza's trigger volume: its barrier, and the level controller's toll panel on arrival.
// Bodies tagged "Player" (traffic cars) raise the barrier for themselves; the bus (tag "Bus")
// opens the toll panel and passes once it has paid. The barrier lowers when the last tagged body
// inside has left, so a car leaving does not drop it in front of a bus that paid.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Animator;

class TootPlazaTrigger : public Component {
public:
    Animator* toolPlazaAnimator = nullptr;  // (scene) barrier: trigger "Tool" raises, "Back" lowers

    static void Describe(ClassBuilder<TootPlazaTrigger>& b);

    void GiveWay();  // raises the barrier once the toll is paid

    int bodiesInside() const { return inside_; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;
    void OnDisabled() override { inside_ = 0; }

private:
    int inside_ = 0;  // tagged bodies in the volume now
};

}  // namespace bus
