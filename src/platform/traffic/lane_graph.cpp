/*
 * Cuts road centrelines at their meeting places and turns the pieces into a graph of drivable
 * polylines, working on the ground plane throughout. Build runs in strict stages: clean the roads,
 * collect splits, merge them into nodes, cut pieces, lay road lanes, add connectors, then flatten
 * the successor lists. Lanes, points, nodes and successors refer to each other by index into
 * shared vectors, so their order must not change afterwards. Both lanes and connectors go through
 * AddLane, which also computes the directions and bend speeds that EndDirection and SpeedAhead
 * read.
 */
#include "platform/traffic/lane_graph.h"

#include <algorithm>
#include <cmath>

namespace bus {

namespace {

constexpr float kJoin = 7.0f;          // m: crossings closer than this are one junction
constexpr float kTeeReach = 1.5f;      // m past a road's edge that a road end still meets it
constexpr float kShortest = 3.0f;      // m: shorter lanes are left out
constexpr float kDeadEndClear = 2.0f;  // m a lane stops short of a dead end
// Heading changes below this count as straight on.
constexpr float kStraightDeg = 35.0f;
// Sharper turns than this get no connector across a junction.
constexpr float kUTurnDeg = 150.0f;
constexpr int kCurveSteps = 8;
constexpr float kLateralAccel = 2.5f;  // m/s^2 cars accept in a bend
constexpr float kFastest = 30.0f;      // m/s

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
Vec3 Ground(Vec3 p) { return {p.x, 0, p.z}; }
Vec3 Dir(Vec3 a, Vec3 b) {
    Vec3 d{b.x - a.x, 0, b.z - a.z};
    return d.Normalized();
}
// Facing +z, right is +x; Offset and the sign of Turn both depend on this handedness.
Vec3 RightOf(Vec3 d) { return {d.z, 0, -d.x}; }
float HeadingOf(Vec3 d) { return std::atan2(d.x, d.z) * kRad2Deg; }
// Signed heading change wrapped to -180..180, positive to the right: from +z to +x gives +90. The
// wrap keeps 170 to -170 a turn of 20 rather than -340.
float Turn(Vec3 in, Vec3 out) { return std::remainder(HeadingOf(out) - HeadingOf(in), 360.0f); }

// A cleaned centreline: arc[i] is the distance along it to p[i], so both vectors have the same
// size, and Build keeps only lines with at least two points.
struct RoadLine {
    std::vector<Vec3> p;
    std::vector<float> arc;
    float width = 9;
    int lanes = 2;
    int source = 0;  // index in the roads given to Build
    float length() const { return arc.back(); }
    // Arc lengths outside the line clamp to its ends, because the last segment takes whatever is
    // left and t is clamped.
    Vec3 At(float s) const {
        for (std::size_t i = 1; i < p.size(); ++i)
            if (s <= arc[i] || i + 1 == p.size()) {
                float seg = arc[i] - arc[i - 1];
                float t = seg > 1e-6f ? std::clamp((s - arc[i - 1]) / seg, 0.0f, 1.0f) : 0.0f;
                return Vec3::Lerp(p[i - 1], p[i], t);
            }
        return p.back();
    }
    // Inner points within 5 cm of a cut are dropped, so a slice doesn't begin or end with a sliver
    // whose direction would be unreliable.
    std::vector<Vec3> Slice(float s0, float s1) const {
        std::vector<Vec3> out{At(s0)};
        for (std::size_t i = 1; i + 1 < p.size(); ++i)
            if (arc[i] > s0 + 0.05f && arc[i] < s1 - 0.05f) out.push_back(p[i]);
        out.push_back(At(s1));
        return out;
    }
    // Distance from q to the line, with the arc length of the closest point.
    float Closest(Vec3 q, float& at) const {
        float best = 1e30f;
        for (std::size_t i = 1; i < p.size(); ++i) {
            Vec3 a = p[i - 1], b = p[i];
            float len = arc[i] - arc[i - 1];
            if (len < 1e-6f) continue;
            float t = std::clamp(((q.x - a.x) * (b.x - a.x) + (q.z - a.z) * (b.z - a.z)) / (len * len), 0.0f, 1.0f);
            float d = Flat(Vec3::Lerp(a, b, t), q);
            if (d < best) { best = d; at = arc[i - 1] + t * len; }
        }
        return best;
    }
};

// A place where a road is to be cut; node stays -1 until the splits are merged into junctions.
struct Split {
    int road;
    float arc;
    Vec3 p;
    int node = -1;
};

// Solves a + t(b - a) = c + u(d - c) in x and z. Touching end points count as a crossing; parallel
// segments, overlapping ones included, do not.
bool Intersect(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float& t, float& u) {
    float rx = b.x - a.x, rz = b.z - a.z, sx = d.x - c.x, sz = d.z - c.z;
    float den = rx * sz - rz * sx;
    if (std::fabs(den) < 1e-6f) return false;
    float qx = c.x - a.x, qz = c.z - a.z;
    t = (qx * sz - qz * sx) / den;
    u = (qx * rz - qz * rx) / den;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

// Shifts a polyline sideways, mitring the corners so the lane keeps its distance from both
// segments. Needs at least two points. In a 90 degree bend the dot product is 0.71, so a 2.25 m
// offset moves the corner 3.18 m; the 0.5 floor limits the mitre to twice the offset in hairpins.
std::vector<Vec3> Offset(const std::vector<Vec3>& pts, float right) {
    std::vector<Vec3> out(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Vec3 rPrev = i > 0 ? RightOf(Dir(pts[i - 1], pts[i])) : RightOf(Dir(pts[i], pts[i + 1]));
        Vec3 rNext = i + 1 < pts.size() ? RightOf(Dir(pts[i], pts[i + 1])) : rPrev;
        Vec3 avg = (rPrev + rNext).Normalized();
        float scale = right / std::max(0.5f, Vec3::Dot(avg, rPrev));
        out[i] = pts[i] + avg * scale;
    }
    return out;
}

// A cubic Bezier that leaves p0 along d0 and reaches p3 along d3. Its first and last points are
// exactly p0 and p3, so a connector joins its lanes without a gap.
std::vector<Vec3> Curve(Vec3 p0, Vec3 d0, Vec3 p3, Vec3 d3, float handle) {
    Vec3 p1 = p0 + d0 * handle, p2 = p3 - d3 * handle;
    std::vector<Vec3> out;
    for (int i = 0; i <= kCurveSteps; ++i) {
        float t = static_cast<float>(i) / kCurveSteps, m = 1 - t;
        out.push_back(p0 * (m * m * m) + p1 * (3 * m * m * t) + p2 * (3 * m * t * t) + p3 * (t * t * t));
    }
    return out;
}

}  // namespace

// Appends the points as one contiguous run and returns the new lane's index. Needs at least two
// points, since EndDirection reads the one before the last.
int LaneGraph::AddLane(const std::vector<Vec3>& pts, int road, int from, int to, bool connector, float cruise) {
    Lane lane;
    lane.firstPoint = static_cast<int>(points_.size());
    lane.pointCount = static_cast<int>(pts.size());
    lane.road = road;
    lane.fromNode = from;
    lane.toNode = to;
    lane.connector = connector;
    lane.cruise = cruise;
    float s = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i) s += Flat(pts[i - 1], pts[i]);
        float v = kFastest;
        if (i > 0 && i + 1 < pts.size()) {
            // Bend radius is roughly segment length over turn angle, and speed is the root of
            // acceleration times radius: 4 m segments turning 0.1 rad give 40 m and 10 m/s.
            float a = std::fabs(Turn(Dir(pts[i - 1], pts[i]), Dir(pts[i], pts[i + 1]))) * kDeg2Rad;
            float seg = 0.5f * (Flat(pts[i - 1], pts[i]) + Flat(pts[i], pts[i + 1]));
            if (a > 1e-3f) v = std::min(v, std::sqrt(kLateralAccel * seg / a));
        }
        points_.push_back({Ground(pts[i]), s, v, {}});
    }
    // A curve's ends take the speed of its first and last bends.
    LanePoint* p = &points_[static_cast<std::size_t>(lane.firstPoint)];
    // Each segment's direction once here: every car asks for it every step.
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) p[i].dir = Dir(p[i].p, p[i + 1].p);
    // The last point has no next one, so it repeats the final segment's direction.
    if (pts.size() > 1) p[pts.size() - 1].dir = p[pts.size() - 2].dir;
    if (pts.size() > 2) {
        p[0].maxSpeed = p[1].maxSpeed;
        p[pts.size() - 1].maxSpeed = p[pts.size() - 2].maxSpeed;
    }
    lane.length = s;
    lanes_.push_back(lane);
    return static_cast<int>(lanes_.size()) - 1;
}

// Starts from nothing each time: indices from an earlier build become meaningless, and signals set
// on nodes are reset to -1.
void LaneGraph::Build(const std::vector<TrafficRoad>& input) {
    lanes_.clear();
    nodes_.clear();
    points_.clear();
    next_.clear();

    std::vector<RoadLine> roads;
    for (const TrafficRoad& r : input) {
        RoadLine line;
        // Taken from the element's address because skipped roads make positions in `roads` differ
        // from those in the input.
        line.source = static_cast<int>(&r - input.data());
        // Repeated points are dropped so that each segment has a length and a direction.
        for (Vec3 q : r.points)
            if (line.p.empty() || Flat(line.p.back(), q) > 0.05f) line.p.push_back(Ground(q));
        if (line.p.size() < 2) continue;
        line.arc.assign(line.p.size(), 0);
        for (std::size_t i = 1; i < line.p.size(); ++i) line.arc[i] = line.arc[i - 1] + Flat(line.p[i - 1], line.p[i]);
        line.width = r.width;
        line.lanes = r.lanes;
        roads.push_back(std::move(line));
    }
    const int roadCount = static_cast<int>(roads.size());

    // Where roads cross, and where a road's end meets another.
    std::vector<Split> splits;
    // Each pair of roads is tested once and gives one split per road; a road is not tested against
    // itself.
    for (int i = 0; i < roadCount; ++i)
        for (int j = i + 1; j < roadCount; ++j)
            for (std::size_t a = 1; a < roads[i].p.size(); ++a)
                for (std::size_t b = 1; b < roads[j].p.size(); ++b) {
                    float t, u;
                    if (!Intersect(roads[i].p[a - 1], roads[i].p[a], roads[j].p[b - 1], roads[j].p[b], t, u)) continue;
                    float si = roads[i].arc[a - 1] + t * (roads[i].arc[a] - roads[i].arc[a - 1]);
                    float sj = roads[j].arc[b - 1] + u * (roads[j].arc[b] - roads[j].arc[b - 1]);
                    Vec3 p = roads[i].At(si);
                    splits.push_back({i, si, p});
                    splits.push_back({j, sj, p});
                }
    // A road end need not touch the other centreline: with a 9 m wide road, anything within 6 m of
    // it joins. This may repeat a crossing found above, which the merging absorbs.
    for (int i = 0; i < roadCount; ++i)
        for (int end = 0; end < 2; ++end) {
            float s = end ? roads[i].length() : 0.0f;
            Vec3 q = roads[i].At(s);
            for (int j = 0; j < roadCount; ++j) {
                if (j == i) continue;
                float at = 0;
                if (roads[j].Closest(q, at) > roads[j].width * 0.5f + kTeeReach) continue;
                splits.push_back({i, s, q});
                splits.push_back({j, at, roads[j].At(at)});
            }
        }
    // Junctions: splits close together are one.
    for (Split& sp : splits) {
        // The first node in reach wins, not the nearest, and a node stays where its first split
        // put it, so the order of the splits shapes the result.
        for (std::size_t n = 0; n < nodes_.size() && sp.node < 0; ++n)
            if (!nodes_[n].deadEnd && Flat(nodes_[n].p, sp.p) < kJoin) sp.node = static_cast<int>(n);
        if (sp.node < 0) {
            sp.node = static_cast<int>(nodes_.size());
            nodes_.push_back({sp.p, 0, false, -1});
        }
        // The widest road at the junction decides how far back lanes stop: 9 m gives 5.5 m, 14 m
        // gives 8 m.
        nodes_[static_cast<std::size_t>(sp.node)].clearance =
            std::max(nodes_[static_cast<std::size_t>(sp.node)].clearance, roads[static_cast<std::size_t>(sp.road)].width * 0.5f + 1.0f);
    }
    // Roads cut into pieces between junctions; an end that meets nothing is a dead end.
    struct Mark {
        float arc;
        int node;
    };
    struct Piece {
        int road;
        // Arc lengths of the two nodes on the road, before clearance is taken off.
        float s0, s1;
        int n0, n1;
    };
    std::vector<Piece> pieces;
    for (int i = 0; i < roadCount; ++i) {
        std::vector<Mark> marks;
        for (const Split& sp : splits)
            if (sp.road == i) marks.push_back({sp.arc, sp.node});
        for (int end = 0; end < 2; ++end) {
            float s = end ? roads[i].length() : 0.0f;
            // A junction within 7 m of the end stands in for it, so the short stub beyond gets
            // neither a dead end nor lanes.
            bool met = std::any_of(marks.begin(), marks.end(), [&](const Mark& m) { return std::fabs(m.arc - s) < kJoin; });
            if (met) continue;
            marks.push_back({s, static_cast<int>(nodes_.size())});
            nodes_.push_back({roads[i].At(s), kDeadEndClear, true, -1});
        }
        // Neighbouring marks bound a piece, which holds only once they are in arc order.
        std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.arc < b.arc; });
        for (std::size_t k = 1; k < marks.size(); ++k) {
            // Repeated splits of one junction lie side by side here and would otherwise make a
            // piece from a node to itself.
            if (marks[k].node == marks[k - 1].node) continue;
            pieces.push_back({i, marks[k - 1].arc, marks[k].arc, marks[k - 1].node, marks[k].node});
        }
    }

    // Lanes of each piece, both ways.
    struct LaneInfo {
        // dir 0 runs from n0 to n1; k counts outwards from the centre, 0 to n - 1.
        int piece, dir, k, n;
    };
    std::vector<LaneInfo> info;
    for (std::size_t pi = 0; pi < pieces.size(); ++pi) {
        const Piece& pc = pieces[pi];
        const RoadLine& road = roads[static_cast<std::size_t>(pc.road)];
        float c0 = nodes_[static_cast<std::size_t>(pc.n0)].clearance;
        float c1 = nodes_[static_cast<std::size_t>(pc.n1)].clearance;
        // A 100 m piece between two junctions of 5.5 m clearance leaves 89 m of lane.
        float s0 = pc.s0 + c0, s1 = pc.s1 - c1;
        if (s1 - s0 < kShortest) continue;
        // An odd count rounds down, and the lanes then share the full width: 3 lanes on 9 m become
        // one 4.5 m lane each way.
        const int n = std::max(1, road.lanes / 2);
        const float laneWidth = road.width / static_cast<float>(2 * n);
        const float cruise = road.width >= 12.0f ? 13.9f : 11.1f;
        std::vector<Vec3> fwd = road.Slice(s0, s1);
        // Reversing the points puts Offset's right on the other side of the road, so one positive
        // offset serves both directions.
        std::vector<Vec3> back(fwd.rbegin(), fwd.rend());
        for (int dir = 0; dir < 2; ++dir)
            for (int k = 0; k < n; ++k) {
                // Middle of lane k: four lanes on 12 m lie 1.5 m and 4.5 m from the centreline.
                const float off = (static_cast<float>(k) + 0.5f) * laneWidth;
                int id = AddLane(Offset(dir == 0 ? fwd : back, off), road.source, dir == 0 ? pc.n0 : pc.n1,
                                 dir == 0 ? pc.n1 : pc.n0, false, cruise);
                // Pushed once per road lane, so info and lanes_ share indices; the connector loops
                // rely on that.
                info.push_back({static_cast<int>(pi), dir, k, n});
                if (k > 0) {
                    lanes_[static_cast<std::size_t>(id)].left = id - 1;
                    lanes_[static_cast<std::size_t>(id - 1)].right = id;
                }
            }
    }
    // Indices below this are road lanes, those from here on connectors.
    const int regular = static_cast<int>(lanes_.size());

    // Connectors, lane by lane in order, so the graph is the same on every build.
    std::vector<std::vector<int>> successors(static_cast<std::size_t>(regular));
    auto connect = [&](int a, int b, float handleScale) {
        // These references point into lanes_, which AddLane may reallocate, so they must not be
        // used after that call.
        const Lane& la = lanes_[static_cast<std::size_t>(a)];
        const Lane& lb = lanes_[static_cast<std::size_t>(b)];
        Vec3 p0 = points_[static_cast<std::size_t>(la.firstPoint + la.pointCount - 1)].p;
        Vec3 p3 = points_[static_cast<std::size_t>(lb.firstPoint)].p;
        Vec3 d0 = EndDirection(a);
        Vec3 d3 = Dir(p3, points_[static_cast<std::size_t>(lb.firstPoint + 1)].p);
        float handle = std::max(1.5f, Flat(p0, p3) * handleScale);
        int c = AddLane(Curve(p0, d0, p3, d3, handle), -1, la.toNode, la.toNode, true, 8.0f);
        lanes_[static_cast<std::size_t>(c)].target = b;
        successors[static_cast<std::size_t>(a)].push_back(c);
    };
    for (int a = 0; a < regular; ++a) {
        const LaneInfo& ia = info[static_cast<std::size_t>(a)];
        const int node = lanes_[static_cast<std::size_t>(a)].toNode;
        if (!nodes_[static_cast<std::size_t>(node)].deadEnd) {
            for (int b = 0; b < regular; ++b) {
                const LaneInfo& ib = info[static_cast<std::size_t>(b)];
                // Other lanes of the same piece would be a turn back, which is left to the
                // fallback below.
                if (lanes_[static_cast<std::size_t>(b)].fromNode != node || ib.piece == ia.piece) continue;
                Vec3 d3 = Dir(points_[static_cast<std::size_t>(lanes_[static_cast<std::size_t>(b)].firstPoint)].p,
                              points_[static_cast<std::size_t>(lanes_[static_cast<std::size_t>(b)].firstPoint + 1)].p);
                float turn = Turn(EndDirection(a), d3);
                if (std::fabs(turn) > kUTurnDeg) continue;
                bool fits;
                // Going straight keeps the lane number, clamped to the lanes available: from two
                // lanes into one, both lead to lane 0. Right turns join kerb lanes, left turns
                // inner ones.
                if (std::fabs(turn) < kStraightDeg) fits = ib.k == std::min(ia.k, ib.n - 1);
                else if (turn > 0) fits = ia.k == ia.n - 1 && ib.k == ib.n - 1;
                else fits = ia.k == 0 && ib.k == 0;
                // In a right-angle turn 0.4 of the chord is about 0.57 of the radius, close to the
                // 0.55 with which a cubic follows a circle.
                if (fits) connect(a, b, std::fabs(turn) < kStraightDeg ? 0.33f : 0.4f);
            }
        }
        // Applies at dead ends and also where no lane at a junction fits. A piece has lanes both
        // ways, so a road lane always ends up with a successor.
        if (!successors[static_cast<std::size_t>(a)].empty()) continue;
        // Nowhere to go on: turn back into the other way of the same piece.
        for (int b = 0; b < regular; ++b) {
            const LaneInfo& ib = info[static_cast<std::size_t>(b)];
            if (ib.piece == ia.piece && ib.dir != ia.dir && ib.k == 0) { connect(a, b, 0.9f); break; }
        }
    }
    // Flattened only now because connectors were still being added above; each lane's successors
    // must be contiguous in next_.
    for (int a = 0; a < regular; ++a) {
        lanes_[static_cast<std::size_t>(a)].firstNext = static_cast<int>(next_.size());
        lanes_[static_cast<std::size_t>(a)].nextCount = static_cast<int>(successors[static_cast<std::size_t>(a)].size());
        for (int c : successors[static_cast<std::size_t>(a)]) next_.push_back(c);
    }
    // A connector has its target as sole successor, so a route alternates between road lanes and
    // connectors.
    for (std::size_t c = static_cast<std::size_t>(regular); c < lanes_.size(); ++c) {
        lanes_[c].firstNext = static_cast<int>(next_.size());
        lanes_[c].nextCount = 1;
        next_.push_back(lanes_[c].target);
    }
}

// Dead ends are passed over, the range itself is excluded, and on a tie the lower index wins.
int LaneGraph::NearestNode(Vec3 p, float range) const {
    int best = -1;
    float bestD = range;
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        if (nodes_[n].deadEnd) continue;
        float d = Flat(nodes_[n].p, p);
        if (d < bestD) { bestD = d; best = static_cast<int>(n); }
    }
    return best;
}

Vec3 LaneGraph::EndDirection(int lane) const {
    const Lane& l = lanes_[static_cast<std::size_t>(lane)];
    const LanePoint* p = &points_[static_cast<std::size_t>(l.firstPoint)];
    // The point before the last holds the direction of the final segment.
    return p[l.pointCount - 2].dir;
}

// Never exceeds the lane's cruise speed, and looks no further than the lane's end, even when
// `ahead` reaches past it.
float LaneGraph::SpeedAhead(int lane, float s, float ahead) const {
    const Lane& l = lanes_[static_cast<std::size_t>(lane)];
    const LanePoint* p = &points_[static_cast<std::size_t>(l.firstPoint)];
    float v = l.cruise;
    // The points are in arc order: start at the first one at or past s.
    const LanePoint* end = p + l.pointCount;
    const LanePoint* i = std::lower_bound(p, end, s, [](const LanePoint& q, float at) { return q.s < at; });
    for (; i != end && i->s <= s + ahead; ++i) v = std::min(v, i->maxSpeed);
    return v;
}

}  // namespace bus
