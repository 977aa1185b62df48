/*
 * Ties six component types to the strings they are looked up by; each registration needs the
 * type's full definition, hence one include per component.
 */
#include "level/stop_classes.h"

#include "level/drop_point.h"
#include "level/ik_child_pick.h"
#include "level/pick_up_point.h"
#include "level/sitting_handler.h"
#include "level/walk_report.h"
#include "platform/world/path_follower.h"

namespace bus {

void DescribeStopClasses() {
    Describe<PickUpPoint>("PickUpPoint");
    Describe<DropPoint>("DropPoint");
    Describe<SittingHandler>("SittingHandler");
    Describe<WalkReport>("WalkReport");
    Describe<IkChildPick>("IkChildPick");
    Describe<PathFollower>("PathFollower");
}

}  // namespace bus
