// A traffic signal's fine volume: the signal shows it only while it is red, and the bus leaving
// it is fined. Reversing back through it and out again fines again.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class TrafficLightFine : public Component {
public:
    static void Describe(ClassBuilder<TrafficLightFine>&) {}
    void OnTriggerLeave(Collider& other) override;
};

}  // namespace bus
