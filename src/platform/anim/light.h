// A spot light, such as a headlight: shown while its object is shown and it is enabled.
#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace bus {

class Light : public Component {
public:
    float spotAngle = 30;  // degrees, the full width of the cone
    float range = 10;      // metres
    float intensity = 1;
    Color color;

    bool shown() const { return isActiveAndEnabled(); }
};

}  // namespace bus
