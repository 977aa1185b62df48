// The scene's report of a stop's walks to the level controller: each boarding walker that
// reaches the bus takes one seat, and when the last walker of the stop has arrived the door
// prompt comes back once (BusSetting::DoorButtonActive).
//
// Sits next to a SittingHandler; stop_passengers.cpp adds it and connects each walker's
// PathFollower to Arrived(). Counting arrivals, not watching the last walker in the list, keeps
// the report right when walkers with different paths arrive out of order. A boarding walker is
// hidden as it steps in (its seat shows it from then on), and after the last one the stop's
// SittingPoint is hidden, so that at the drop stop the drop's SittingPoint is the active one.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class PathFollower;

class WalkReport : public Component {
public:
    bool boarding = true;  // walkers get on (a seat each) or off (the seat was emptied at set-off)
    int walkers = 0;       // how many arrivals end the walk
    int arrived = 0;       // (code) arrivals so far

    static void Describe(ClassBuilder<WalkReport>& b);

    void Arrived(PathFollower& walker);
};

}  // namespace bus
