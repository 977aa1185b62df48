// Holds the driven bus for a scenario: at a pose and at rest, or moving forward at a set speed,
// re-applied every physics step until released.
#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace bus::scenario {

class BusHold : public Component {
public:
    enum class Mode { Free, Pose, Speed };
    Mode mode = Mode::Free;
    Vec3 position;
    float heading = 0;
    float speedKmh = 0;

    void HoldAt(Vec3 pos, float headingDeg);
    void HoldSpeed(float kmh);
    void Release() { mode = Mode::Free; }

    void OnPhysicsStep() override;

private:
    void Apply();
};

}  // namespace bus::scenario
