// The rules of the road's components by name: speed signs and cameras, red-light volumes and
// traffic activators, and the traffic system's signals and cars.
#pragma once

namespace bus {

// Registers SpeedLimit, SpeedCamera, TrafficLightFine, TrafficActivator, TrafficLight and
// TrafficCar under their own names. Idempotent.
void DescribeRoadRuleClasses();

}  // namespace bus
