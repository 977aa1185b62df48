/*
 * Works out headings, box corners and distances on the x/z plane. Boxes are handled through two
 * unit axes, right and forward, taken from the heading. Distances build up from point and segment
 * to polyline and box, with zero meaning contact.
 */
#include "content/ground_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bus {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Twice the signed area of triangle o, a, b: the sign tells on which side of the line o-a point b
// lies, and 0 means collinear.
double Cross(GroundPoint o, GroundPoint a, GroundPoint b) {
    return (double(a.x) - o.x) * (double(b.z) - o.z) - (double(a.z) - o.z) * (double(b.x) - o.x);
}

// True only when each segment's ends lie strictly on opposite sides of the other; for touching
// segments SegmentDistance gets its 0 from the end-point distances instead.
bool SegmentsCross(GroundPoint a, GroundPoint b, GroundPoint c, GroundPoint d) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b);
    const double d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

}  // namespace

GroundPoint HeadingForward(float headingDeg) {
    const double r = headingDeg * kDegToRad;
    return {static_cast<float>(std::sin(r)), static_cast<float>(std::cos(r))};
}

GroundPoint HeadingRight(float headingDeg) {
    const double r = headingDeg * kDegToRad;
    return {static_cast<float>(std::cos(r)), static_cast<float>(-std::sin(r))};
}

std::array<GroundPoint, 4> Corners(const GroundBox& box) {
    const GroundPoint r = HeadingRight(box.heading), f = HeadingForward(box.heading);
    const float hx = box.sizeX * 0.5f, hz = box.sizeZ * 0.5f;
    auto at = [&](float lx, float lz) {
        return GroundPoint{box.x + lx * r.x + lz * f.x, box.z + lx * r.z + lz * f.z};
    };
    // Goes round the rectangle in order, so neighbours, with 3 wrapping to 0, form its edges;
    // DistanceBoxToPolyline relies on that.
    return {at(-hx, -hz), at(hx, -hz), at(hx, hz), at(-hx, hz)};
}

bool BoxContains(const GroundBox& box, GroundPoint p) {
    const GroundPoint r = HeadingRight(box.heading), f = HeadingForward(box.heading);
    const float dx = p.x - box.x, dz = p.z - box.z;
    const float lx = dx * r.x + dz * r.z, lz = dx * f.x + dz * f.z;
    return std::fabs(lx) <= box.sizeX * 0.5f && std::fabs(lz) <= box.sizeZ * 0.5f;
}

GroundBox PlaceBox(const Placement& frame, const GroundBox& local) {
    const GroundPoint r = HeadingRight(frame.heading), f = HeadingForward(frame.heading);
    GroundBox out = local;
    // With the frame at (10, 0) and heading 90, a local (0, 5) lands at (15, 0).
    out.x = frame.x + local.x * r.x + local.z * f.x;
    out.z = frame.z + local.x * r.z + local.z * f.z;
    // fmod keeps the sign: 270 + 180 gives 90, but -30 + 10 stays -20.
    out.heading = std::fmod(local.heading + frame.heading, 360.0f);
    return out;
}

float Distance(GroundPoint a, GroundPoint b) {
    return static_cast<float>(std::hypot(double(a.x) - b.x, double(a.z) - b.z));
}

float DistanceToSegment(GroundPoint p, GroundPoint a, GroundPoint b) {
    const double abx = double(b.x) - a.x, abz = double(b.z) - a.z;
    const double len2 = abx * abx + abz * abz;
    double t = 0.0;
    // t is the nearest point's place along a-b, clamped to the ends; a near-zero length leaves t
    // at 0, which measures to a and avoids dividing by zero.
    if (len2 > 1e-12) t = std::clamp(((double(p.x) - a.x) * abx + (double(p.z) - a.z) * abz) / len2, 0.0, 1.0);
    return static_cast<float>(std::hypot(double(p.x) - (a.x + abx * t), double(p.z) - (a.z + abz * t)));
}

float DistanceToPolyline(GroundPoint p, const std::vector<GroundPoint>& line) {
    if (line.size() == 1) return Distance(p, line[0]);
    // Stays infinite for an empty line.
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) best = std::min(best, DistanceToSegment(p, line[i], line[i + 1]));
    return best;
}

float SegmentDistance(GroundPoint a, GroundPoint b, GroundPoint c, GroundPoint d) {
    if (SegmentsCross(a, b, c, d)) return 0.0f;
    // Segments that do not cross are nearest at an end point of one of them, so four checks are
    // enough.
    return std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d), DistanceToSegment(c, a, b),
                     DistanceToSegment(d, a, b)});
}

float DistanceBoxToPolyline(const GroundBox& box, const std::vector<GroundPoint>& line) {
    // Catches a line lying wholly inside the box, which crosses no edge and would otherwise get a
    // positive distance.
    for (const GroundPoint& p : line)
        if (BoxContains(box, p)) return 0.0f;
    const auto c = Corners(box);
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        for (std::size_t k = 0; k < 4; ++k) best = std::min(best, SegmentDistance(line[i], line[i + 1], c[k], c[(k + 1) % 4]));
    return best;
}

}  // namespace bus
