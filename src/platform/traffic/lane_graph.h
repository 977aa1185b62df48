// The lanes cars drive on, built once from a city's road centrelines.
//
// Roads are split where they cross or meet (a road whose end lies on another makes a T); each
// piece between two junctions carries lanes in both directions (half the road's lanes each way,
// at least one), drawn to the right of the centreline in the direction of travel and stopped
// short of the junction. Junction lanes (connectors) join every lane that arrives at a junction
// to the lanes that leave it on the other roads: straight on, right and left, matched so a right
// turn keeps to the kerb lane and a left turn to the inner one. A dead end gets a turn back.
//
// A lane is a polyline; its points carry the arc length and the fastest comfortable speed there
// (from the bend). All ground positions have y = 0.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace bus {

struct TrafficRoad {
    std::vector<Vec3> points;  // centreline, y ignored
    float width = 9;           // m, kerb to kerb
    int lanes = 2;             // both directions together
};

struct LanePoint {
    Vec3 p;
    float s = 0;         // m from the lane's start
    float maxSpeed = 0;  // m/s comfortable through the bend at this point
    Vec3 dir;            // flat unit direction on to the next point (the last: the one before)
};

struct Lane {
    int firstPoint = 0;
    int pointCount = 0;
    float length = 0;
    int road = -1;        // the road it lies on; -1 for a connector
    int fromNode = -1;
    int toNode = -1;      // junction it ends at (connectors: the junction they cross)
    bool connector = false;
    int left = -1;        // neighbouring lane the same way, towards the centre; -1 none
    int right = -1;       // towards the kerb
    int firstNext = 0;    // successors in LaneGraph::next
    int nextCount = 0;
    int target = -1;      // connectors: the lane they lead onto
    float cruise = 11;    // m/s cars aim for on it
};

struct LaneNode {
    Vec3 p;
    float clearance = 0;  // m from its centre where the arriving lanes stop
    bool deadEnd = false;
    int signal = -1;      // index of the signal that controls it, -1 none
};

class LaneGraph {
public:
    void Build(const std::vector<TrafficRoad>& roads);

    const std::vector<Lane>& lanes() const { return lanes_; }
    const std::vector<LaneNode>& nodes() const { return nodes_; }
    const std::vector<LanePoint>& points() const { return points_; }
    const std::vector<int>& next() const { return next_; }

    // The junction nearest to `p` within `range` metres, or -1.
    int NearestNode(Vec3 p, float range) const;
    void SetSignal(int node, int signal) { nodes_[static_cast<std::size_t>(node)].signal = signal; }

    // Position and unit direction at arc length s along a lane. `segment` is a hint that is kept
    // up to date, so a car moving forward finds its place in constant time. Inline: every car
    // asks it every step.
    void PoseAt(int lane, float s, int& segment, Vec3& position, Vec3& direction) const {
        const Lane& l = lanes_[static_cast<std::size_t>(lane)];
        const LanePoint* p = &points_[static_cast<std::size_t>(l.firstPoint)];
        const int last = l.pointCount - 2;
        segment = std::clamp(segment, 0, last);
        while (segment < last && s > p[segment + 1].s) ++segment;
        while (segment > 0 && s < p[segment].s) --segment;
        const LanePoint& a = p[segment];
        const LanePoint& b = p[segment + 1];
        const float len = b.s - a.s;
        const float t = len > 1e-6f ? std::clamp((s - a.s) / len, 0.0f, 1.0f) : 0.0f;
        position = Vec3::Lerp(a.p, b.p, t);
        direction = a.dir;
    }
    // The direction a lane arrives with at its end.
    Vec3 EndDirection(int lane) const;
    // Lowest comfortable speed on the lane between s and s + ahead (m/s).
    float SpeedAhead(int lane, float s, float ahead) const;

private:
    int AddLane(const std::vector<Vec3>& pts, int road, int from, int to, bool connector, float cruise);
    void Connect(int from, int to, int node);

    std::vector<Lane> lanes_;
    std::vector<LaneNode> nodes_;
    std::vector<LanePoint> points_;
    std::vector<int> next_;
};

}  // namespace bus
