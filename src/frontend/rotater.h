// Turns its object about its own axes by a fixed number of degrees every frame: per frame, not
// per second, and on through a pause.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Rotater : public Component {
public:
    float x = 0, y = 0, z = 0;  // degrees per frame

    static void Describe(ClassBuilder<Rotater>& b);
    void OnFrame() override;
};

}  // namespace bus
