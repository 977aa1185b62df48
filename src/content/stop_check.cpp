#include "content/stop_check.h"

#include <cmath>

#include "content/content_error.h"

namespace bus {
namespace {

// A road meeting the stop's heading at more than this angle is a cross street, not the stop's
// own street, its bay or a lane joining alongside.
const float kCrossSine = std::sin(20.0f * 3.14159265f / 180.0f);

// The first road that crosses or ends inside `stop`, or -1.
int CrossingRoad(const LevelData& lv, const GroundBox& stop) {
    const GroundPoint fwd = HeadingForward(stop.heading);
    for (std::size_t r = 0; r < lv.roads.size(); ++r) {
        const RoadSegment& road = lv.roads[r];
        for (std::size_t i = 1; i < road.points.size(); ++i) {
            const GroundPoint a = road.points[i - 1], b = road.points[i];
            const float len = Distance(a, b);
            if (len < 1e-3f) continue;
            const float sine = std::fabs(fwd.x * (b.z - a.z) - fwd.z * (b.x - a.x)) / len;
            if (sine <= kCrossSine) continue;
            if (DistanceBoxToPolyline(stop, {a, b}) < road.width / 2) return static_cast<int>(r);
        }
    }
    return -1;
}

}  // namespace

void ValidateStopPlaces(const LevelData& lv, const std::string& label) {
    const struct {
        const char* field;
        const GroundBox& box;
    } stops[] = {{"pickUpStop", lv.pickUpStop}, {"dropStop", lv.dropStop}, {"finalParking", lv.finalParking.trigger}};
    for (const auto& s : stops) {
        const int road = CrossingRoad(lv, s.box);
        if (road < 0) continue;
        throw ContentError(label, s.field,
                           "stands on a crossing or junction with roads[" + std::to_string(road) + "] \"" +
                               lv.roads[static_cast<std::size_t>(road)].name + "\": a stop belongs in a bay beside the kerb");
    }
}

}  // namespace bus
