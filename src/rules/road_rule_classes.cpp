/*
 * Makes one registry call for each road component class, pairing the type with a string equal to
 * its C++ name, so renaming a class does not change the registered name.
 */
#include "rules/road_rule_classes.h"

#include "platform/core/registry.h"
#include "platform/traffic/traffic_car.h"
#include "platform/traffic/traffic_light.h"
#include "rules/speed_limit.h"
#include "rules/traffic_activator.h"
#include "rules/traffic_light_fine.h"

namespace bus {

void DescribeRoadRuleClasses() {
    Describe<SpeedLimit>("SpeedLimit");
    Describe<SpeedCamera>("SpeedCamera");
    Describe<TrafficLightFine>("TrafficLightFine");
    Describe<TrafficActivator>("TrafficActivator");
    Describe<TrafficLight>("TrafficLight");
    Describe<TrafficCar>("TrafficCar");
}

}  // namespace bus
