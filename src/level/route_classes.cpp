/*
 * Passes each route component type to Describe with its class name as a string; scenarios and
 * bindings use these strings, so a changed one breaks their lookups.
 */
#include "level/route_classes.h"

#include "level/active_next_city.h"
#include "level/active_next_patch.h"
#include "level/level_activator.h"
#include "level/level_manager.h"
#include "level/path_helper.h"
#include "level/path_vizualizer.h"

namespace bus {

void DescribeRouteClasses() {
    Describe<LevelActivator>("LevelActivator");
    Describe<LevelManager>("LevelManager");
    Describe<ActiveNextCity>("ActiveNextCity");
    Describe<ActiveNextPatch>("ActiveNextPatch");
    Describe<PathHelper>("PathHelper");
    Describe<PathVizualizer>("PathVizualizer");
}

}  // namespace bus
