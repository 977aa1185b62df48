#include "platform/traffic/traffic_system.h"

namespace bus {

void TrafficSystem::SetHeadlights(bool on) { headlights_ = on; }

bool TrafficSystem::RequestLaneChangeAhead(Vec3, float, float) { return false; }

}  // namespace bus
