// On the rescue walls off the road: a bus that runs into one is held where it is and offered the
// rescue to its last save point.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class ActiveRescue : public Component {
public:
    static void Describe(ClassBuilder<ActiveRescue>& b);
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace bus
