// On the wiper object with its animator: at the end of every sweep (an animation event), a wiper
// that was switched off stops, so the blade always comes to rest at the end of its sweep.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class WiperController : public Component {
public:
    void WiperOff();
    static void Describe(ClassBuilder<WiperController>& b);
};

}  // namespace bus
