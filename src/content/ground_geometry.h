// Plane geometry on the ground (x/z, metres) for laying out and checking levels.
#pragma once
#include <array>
#include <vector>

namespace bus {

struct GroundPoint {
    float x = 0;
    float z = 0;
};

// A rectangle on the ground. heading is in degrees: 0 faces +z and grows clockwise seen from
// above (90 faces +x). sizeX runs across the heading (local x), sizeZ along it (local z).
struct GroundBox {
    float x = 0;
    float z = 0;
    float heading = 0;
    float sizeX = 0;
    float sizeZ = 0;
};
using TriggerBox = GroundBox;

// A pose on the ground without a size: where an object is created and which way it faces.
struct Placement {
    float x = 0;
    float z = 0;
    float heading = 0;
};

GroundPoint HeadingForward(float headingDeg);
GroundPoint HeadingRight(float headingDeg);
std::array<GroundPoint, 4> Corners(const GroundBox& box);
bool BoxContains(const GroundBox& box, GroundPoint p);
// A box given in the frame of a placement, turned into world coordinates.
GroundBox PlaceBox(const Placement& frame, const GroundBox& local);

float Distance(GroundPoint a, GroundPoint b);
float DistanceToSegment(GroundPoint p, GroundPoint a, GroundPoint b);
float DistanceToPolyline(GroundPoint p, const std::vector<GroundPoint>& line);
float SegmentDistance(GroundPoint a, GroundPoint b, GroundPoint c, GroundPoint d);  // 0 when they cross
float DistanceBoxToPolyline(const GroundBox& box, const std::vector<GroundPoint>& line);  // 0 when touching

}  // namespace bus
