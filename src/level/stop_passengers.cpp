/*
 * Creates the walkers of one stop and wires them to the two components on their parent.
 * SittingHandler gets them in queue order to set them off, and each follower's arrival goes to
 * WalkReport, whose target is the same count. Places are worked out in the stop's frame and
 * converted to world positions here, so the stop must already stand in its final pose.
 */
#include "level/stop_passengers.h"

#include <algorithm>
#include <string>

#include "level/sitting_handler.h"
#include "level/walk_report.h"
#include "platform/core/engine.h"
#include "platform/world/path_follower.h"

namespace bus {

// The smaller number, raised to 0 if negative: 45 seats with 30 shown give 30, and -1 with 30
// gives 0.
int StopWalkerCount(int busSeats, int seatsShown) { return std::max(0, std::min(busSeats, seatsShown)); }

SittingHandler* MakeStopPassengers(Engine& engine, GameObject* group, const GameObject& stop, StopWalk walk,
                                   int busSeats, int seatsShown, const StopWalkLayout& layout) {
    const bool boarding = walk == StopWalk::Board;
    const int count = StopWalkerCount(busSeats, seatsShown);

    GameObject* point = engine.CreateObject(stop.name + (boarding ? " boarding" : " alighting"), group);
    point->tag = "SittingPoint";
    auto* handler = point->AddComponent<SittingHandler>();
    auto* report = point->AddComponent<WalkReport>();
    report->boarding = boarding;
    report->walkers = count;
    if (count == 0) engine.log().Write(point->name + ": no walkers, so nothing will report the end of the walk");

    // Squeezes a long queue into queueLength. With the default layout 10 walkers keep 0.8 m, as 12
    // / 10 is more, while 30 stand 12 / 30 = 0.4 m apart. The count test avoids a division by 0.
    const float spacing = count > 0 ? std::min(layout.spacing, layout.queueLength / static_cast<float>(count)) : 0;
    const Vec3 door = layout.door;
    const Vec3 kerb{door.x + layout.kerb, 0, door.z};
    const Vec3 aisle{0, 0, door.z};
    for (int i = 0; i < count; ++i) {
        GameObject* walker = engine.CreateObject("Walking Passenger " + std::to_string(i), point);
        auto* follower = walker->AddComponent<PathFollower>();
        follower->SetEnabled(false);  // SittingHandler sets each one off in its turn
        follower->speed = layout.speed;
        // Counting from 1 leaves the door itself free: the first walker is one space behind it.
        const float back = spacing * static_cast<float>(i + 1);
        if (boarding) {
            walker->SetPosition(stop.TransformPoint({kerb.x, 0, door.z - back}));
            follower->waypoints = {stop.TransformPoint(kerb), stop.TransformPoint(door), stop.TransformPoint(aisle)};
            walker->SetActive(layout.shownWhileWaiting);
        } else {
            walker->SetPosition(stop.TransformPoint(aisle));
            follower->waypoints = {stop.TransformPoint(door), stop.TransformPoint(kerb),
                                   stop.TransformPoint({kerb.x + 1.0f, 0, door.z - back})};
            walker->SetActive(false);  // inside the bus until its turn
        }
        // The lambda holds a plain pointer, so the report must exist as long as a walker can still
        // arrive.
        follower->arrived.Add([report](PathFollower& who) { report->Arrived(who); });
        handler->characters.push_back(walker);
    }
    return handler;
}

}  // namespace bus
