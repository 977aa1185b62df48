// The autopilot's driving: follows a path of ground points with pure pursuit, keeps to a speed
// that suits the limit, the bends ahead and the next place to stop, and stops there gently.
//
// The path is a polyline in the ground plane (world x/z). Progress is kept as an arc length that
// only moves forward, so a path that passes near itself is not confused. A stop target is a point
// off or on the path: the path is bent through it, and the speed profile brings the bus to rest
// with its centre on it.
#pragma once
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace bus {

struct PilotState {
    Vec3 position;
    float headingDeg = 0;
    float speedKmh = 0;
    float limitKmh = 50;  // the speed the pilot may not pass
};

struct PilotCommand {
    float throttle = 0;
    float brake = 0;
    float steer = 0;  // -1 left .. 1 right
};

struct PilotFigures {
    float wheelbase = 6.0f;       // m
    float maxSteerDeg = 38.0f;    // front wheels at full lock
    float lateralAccel = 1.6f;    // m/s^2 the pilot allows in bends (comfortable for standing passengers)
    float brakingAccel = 1.3f;    // m/s^2 of gentle braking towards a stop
    float cruiseMarginKmh = 4.0f; // stays this far under the limit
};

class RoutePilot {
public:
    PilotFigures figures;

    void SetPath(std::vector<Vec3> points);
    // The next place to come to rest, or none to drive on. Resets when it changes.
    void SetStop(std::optional<Vec3> stop);
    const std::optional<Vec3>& stop() const { return stop_; }

    PilotCommand Step(const PilotState& state);

    // Distance along the path (m) of the path point nearest to `p`.
    float ArcOf(Vec3 p) const;
    // The bus was put somewhere else (a rescue): progress jumps to the nearest point of the path.
    void Relocate(Vec3 position) { progress_ = ArcOf(position); }

    float progress() const { return progress_; }        // m along the path
    float pathLength() const { return length_; }
    float distanceToStop() const { return stopDistance_; }  // m along the path, or a large number
    bool atStop() const { return atStop_; }

private:
    Vec3 PointAt(float s) const;
    std::size_t SegmentOf(float s, std::size_t hint) const;
    Vec3 PointOn(float s, std::size_t segment) const;
    float Advance(Vec3 position);
    float CornerSpeed(float from, float ahead, float cap) const;
    void Rebuild();

    std::vector<Vec3> base_;
    std::vector<Vec3> points_;  // base_ bent through the stop
    std::vector<float> arc_;    // arc length at each point
    std::optional<Vec3> stop_;
    float stopArc_ = -1;
    float length_ = 0;
    float progress_ = 0;
    float stopDistance_ = 1e9f;
    bool atStop_ = false;
};

}  // namespace bus
