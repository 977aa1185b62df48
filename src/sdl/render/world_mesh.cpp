/*
 * Turns boxes, discs and strips into corner lists that all pass through Add, which appends the
 * corners to one shared point array and records where they start and how many there are. A polygon
 * therefore means nothing without the points it indexes, and the two arrays are cleared together.
 * Draw goes through the polygons in the order they were added, drops those out of view or in
 * hidden parts, and projects the rest.
 */
#include "sdl/render/world_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace bus::sdl {

// A heading of 0 points along +z and 90 along +x. With sizeX 2, sizeZ 10 and heading 0 at the
// origin, the corners are (-1,5), (1,5), (1,-5), (-1,-5): front left, front right, back right,
// back left.
void BoxCorners(const GroundBox& b, GroundPoint out[4]) {
    const float r = b.heading * kDeg2Rad;
    const float fx = std::sin(r), fz = std::cos(r);   // along the heading
    const float rx = std::cos(r), rz = -std::sin(r);  // to its right
    const float hx = b.sizeX / 2, hz = b.sizeZ / 2;
    out[0] = {b.x - rx * hx + fx * hz, b.z - rz * hx + fz * hz};
    out[1] = {b.x + rx * hx + fx * hz, b.z + rz * hx + fz * hz};
    out[2] = {b.x + rx * hx - fx * hz, b.z + rz * hx - fz * hz};
    out[3] = {b.x - rx * hx - fx * hz, b.z - rz * hx - fz * hz};
}

void WorldMesh::Clear() {
    points_.clear();
    polys_.clear();
}

void WorldMesh::Add(const GroundPoint* pts, int count, SDL_Color colour, int part) {
    // The upper limit is what the 16-bit count in Poly can hold; fewer than three points enclose
    // no area.
    if (count < 3 || count > 0xFFFF) return;
    Poly poly;
    poly.first = static_cast<std::uint32_t>(points_.size());
    poly.count = static_cast<std::uint16_t>(count);
    poly.part = static_cast<std::int16_t>(part);
    poly.colour = colour;
    // The bounds start inside out, so the first point sets all four sides.
    poly.bounds = {1e30f, 1e30f, -1e30f, -1e30f};
    for (int i = 0; i < count; ++i) {
        points_.push_back(pts[i]);
        poly.bounds.minX = std::min(poly.bounds.minX, pts[i].x);
        poly.bounds.maxX = std::max(poly.bounds.maxX, pts[i].x);
        poly.bounds.minZ = std::min(poly.bounds.minZ, pts[i].z);
        poly.bounds.maxZ = std::max(poly.bounds.maxZ, pts[i].z);
    }
    polys_.push_back(poly);
}

void WorldMesh::AddBox(const GroundBox& box, SDL_Color colour, int part) {
    GroundPoint c[4];
    BoxCorners(box, c);
    Add(c, 4, colour, part);
}

void WorldMesh::AddDisc(GroundPoint centre, float radius, SDL_Color colour, int part, int segments) {
    constexpr int kMax = 32;
    // The upper clamp keeps the loop within pts.
    segments = std::clamp(segments, 6, kMax);
    GroundPoint pts[kMax];
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * kPi * i / segments;
        pts[i] = {centre.x + radius * std::sin(a), centre.z + radius * std::cos(a)};
    }
    Add(pts, segments, colour, part);
}

void WorldMesh::AddStrip(GroundPoint a, GroundPoint b, float width, SDL_Color colour, int part) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float len = std::hypot(dx, dz);
    // Coinciding ends give no direction, and the next line would divide by zero.
    if (len < 1e-4f) return;
    // Half the width, at right angles to the strip: from (0,0) to (0,10) with width 4 this is
    // (-2,0), so the sides run along x = -2 and x = 2.
    const float nx = -dz / len * width / 2, nz = dx / len * width / 2;
    const GroundPoint q[4] = {{a.x + nx, a.z + nz}, {b.x + nx, b.z + nz}, {b.x - nx, b.z - nz}, {a.x - nx, a.z - nz}};
    Add(q, 4, colour, part);
}

void WorldMesh::Draw(Painter& p, const WorldCamera& camera, const std::vector<char>* partShown) const {
    const WorldBounds view = camera.Visible(1.0f);
    constexpr int kMaxPoints = 64;
    Point2 screen[kMaxPoints];
    for (const Poly& poly : polys_) {
        if (!view.Overlaps(poly.bounds.minX, poly.bounds.minZ, poly.bounds.maxX, poly.bounds.maxZ)) continue;
        // Without a partShown list no part is hidden; with one, a part beyond its end counts as
        // hidden.
        if (poly.part >= 0 && partShown) {
            const auto idx = static_cast<std::size_t>(poly.part);
            if (idx >= partShown->size() || !(*partShown)[idx]) continue;
        }
        const int n = std::min<int>(poly.count, kMaxPoints);
        for (int i = 0; i < n; ++i) {
            const GroundPoint& w = points_[poly.first + static_cast<std::uint32_t>(i)];
            screen[i] = camera.ToScreen(w.x, w.z);
        }
        p.Convex(screen, n, poly.colour);
    }
}

}  // namespace bus::sdl
