// The city's traffic: the cars on the lane graph, the signals and the traffic groups.
//
// The game reaches it as the first active TrafficSystem of the scene. The calls below are the
// ones other features make; a scene without traffic simply has no TrafficSystem, and one without
// cars answers that no car was found.
#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace bus {

class TrafficSystem : public Component {
public:
    // Switches every car's headlights; cars shown later take the current state too.
    void SetHeadlights(bool on);
    bool headlights() const { return headlights_; }

    // Asks the nearest car ahead of `from` (heading in degrees, as GameObject's eulerY), within
    // `rangeMetres` and roughly in front, to change lanes. Returns whether a car was asked.
    bool RequestLaneChangeAhead(Vec3 from, float headingDegrees, float rangeMetres);

private:
    bool headlights_ = false;
};

}  // namespace bus
