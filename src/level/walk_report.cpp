/*
 * Counts arriving walkers and passes the result to the active BusSetting: a seat for each one
 * boarding, the door button after the last.
 */
#include "level/walk_report.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/world/path_follower.h"

namespace bus {

void WalkReport::Describe(ClassBuilder<WalkReport>& b) {
    b.Field("boarding", &WalkReport::boarding).Field("walkers", &WalkReport::walkers).Field("arrived", &WalkReport::arrived);
}

void WalkReport::Arrived(PathFollower& walker) {
    if (arrived >= walkers) return;  // a walker sent off again reports nothing twice
    ++arrived;
    // Looked up at each arrival; without a controller the counting and hiding still go on.
    BusSetting* controller = engine().FindFirstActive<BusSetting>();
    if (!controller) engine().log().Write(gameObject().name + ": no level controller for the walk report");
    if (boarding) {
        walker.gameObject().SetActive(false);
        if (controller) controller->ActiveSit();
    }
    if (arrived < walkers) return;
    if (controller) controller->DoorButtonActive();
    // Comes last because it hides this component's own object.
    if (boarding) gameObject().SetActive(false);
}

}  // namespace bus
