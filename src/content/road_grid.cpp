// Each road piece (a segment, or the point of a one-point road) goes into every cell its bounds,
// grown by half the road's width, overlap. A query visits the cells its own bounds overlap: a piece
// in none of them is farther off than half its width, so it cannot decide the answer. A piece in
// several cells is looked at once per query (`seen_`).
#include "content/road_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bus {

namespace {

struct Bounds {
    float minX = std::numeric_limits<float>::max(), minZ = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest(), maxZ = std::numeric_limits<float>::lowest();
    void Add(GroundPoint p) {
        minX = std::min(minX, p.x);
        minZ = std::min(minZ, p.z);
        maxX = std::max(maxX, p.x);
        maxZ = std::max(maxZ, p.z);
    }
};

// The box with its axes worked out once: BoxContains' test without its trigonometry per point.
struct PlacedBox {
    const GroundBox& box;
    GroundPoint right, forward;
    std::array<GroundPoint, 4> corners;
    explicit PlacedBox(const GroundBox& b)
        : box(b), right(HeadingRight(b.heading)), forward(HeadingForward(b.heading)), corners(Corners(b)) {}
    bool Contains(GroundPoint p) const {
        const float dx = p.x - box.x, dz = p.z - box.z;
        const float lx = dx * right.x + dz * right.z, lz = dx * forward.x + dz * forward.z;
        return std::fabs(lx) <= box.sizeX * 0.5f && std::fabs(lz) <= box.sizeZ * 0.5f;
    }
    // As DistanceBoxToPolyline for one segment of the line: 0 when an end lies in the box.
    float DistanceTo(GroundPoint a, GroundPoint b) const {
        if (Contains(a) || Contains(b)) return 0.0f;
        float best = std::numeric_limits<float>::infinity();
        for (std::size_t k = 0; k < 4; ++k) best = std::min(best, SegmentDistance(a, b, corners[k], corners[(k + 1) % 4]));
        return best;
    }
};

}  // namespace

RoadGrid::RoadGrid(const std::vector<RoadSegment>& roads) : roads_(roads) {
    Bounds all;
    for (std::size_t r = 0; r < roads.size(); ++r) {
        const RoadSegment& road = roads[r];
        maxHalfWidth_ = std::max(maxHalfWidth_, road.width / 2);
        const int index = static_cast<int>(r);
        const float g = road.width / 2;
        auto add = [&](GroundPoint a, GroundPoint b, bool single) {
            pieces_.push_back({index, a, b, single, std::min(a.x, b.x) - g, std::min(a.z, b.z) - g, std::max(a.x, b.x) + g,
                               std::max(a.z, b.z) + g});
        };
        if (road.points.size() == 1) add(road.points[0], road.points[0], true);
        for (std::size_t i = 0; i + 1 < road.points.size(); ++i) add(road.points[i], road.points[i + 1], false);
        for (const GroundPoint& p : road.points) all.Add(p);
    }
    if (pieces_.empty()) return;
    const float grow = maxHalfWidth_ + 1.0f;
    originX_ = all.minX - grow;
    originZ_ = all.minZ - grow;
    columns_ = static_cast<int>((all.maxX + grow - originX_) / kCell) + 1;
    rows_ = static_cast<int>((all.maxZ + grow - originZ_) / kCell) + 1;
    seen_.assign(pieces_.size(), 0);

    // Two passes, counting then filling, so the cells are one flat array.
    std::vector<Span> spans;
    spans.reserve(pieces_.size());
    for (const Piece& p : pieces_) spans.push_back(CellsOf(p.minX, p.minZ, p.maxX, p.maxZ));
    cellStart_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
    for (const Span& s : spans)
        for (int z = s.z0; z <= s.z1; ++z)
            for (int x = s.x0; x <= s.x1; ++x) ++cellStart_[static_cast<std::size_t>(z * columns_ + x) + 1];
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellPieces_.resize(cellStart_.back());
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < spans.size(); ++i)
        for (int z = spans[i].z0; z <= spans[i].z1; ++z)
            for (int x = spans[i].x0; x <= spans[i].x1; ++x)
                cellPieces_[fill[static_cast<std::size_t>(z * columns_ + x)]++] = static_cast<std::uint32_t>(i);
}

RoadGrid::Span RoadGrid::CellsOf(float minX, float minZ, float maxX, float maxZ) const {
    auto cell = [](float v, float origin, int count) {
        return std::clamp(static_cast<int>(std::floor((v - origin) / kCell)), 0, count - 1);
    };
    return {cell(minX, originX_, columns_), cell(minZ, originZ_, rows_), cell(maxX, originX_, columns_),
            cell(maxZ, originZ_, rows_)};
}

template <class Visit>
void RoadGrid::ForPiecesIn(const Span& s, Visit&& visit) const {
    ++query_;
    for (int z = s.z0; z <= s.z1; ++z)
        for (int x = s.x0; x <= s.x1; ++x) {
            const std::size_t c = static_cast<std::size_t>(z * columns_ + x);
            for (std::uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
                const std::uint32_t i = cellPieces_[k];
                if (seen_[i] == query_) continue;
                seen_[i] = query_;
                visit(pieces_[i]);
            }
        }
}

int RoadGrid::FirstRoadOverlapping(const GroundBox& box) const {
    if (pieces_.empty()) return -1;
    const PlacedBox placed(box);
    const float reach = 0.5f * std::sqrt(box.sizeX * box.sizeX + box.sizeZ * box.sizeZ);
    Bounds b;
    for (const GroundPoint& p : placed.corners) b.Add(p);
    int first = -1;
    ForPiecesIn(CellsOf(b.minX, b.minZ, b.maxX, b.maxZ), [&](const Piece& p) {
        if (first >= 0 && p.road >= first) return;
        if (p.minX > b.maxX || b.minX > p.maxX || p.minZ > b.maxZ || b.minZ > p.maxZ) return;  // too far to matter
        const float halfWidth = roads_[static_cast<std::size_t>(p.road)].width / 2;
        // No part of the box is nearer the segment than its centre less its half diagonal: most
        // neighbours are settled with one distance instead of sixteen (the margin covers rounding).
        if (DistanceToSegment({box.x, box.z}, p.a, p.b) - reach > halfWidth + 0.01f) return;
        const float d = p.single ? (placed.Contains(p.a) ? 0.0f : std::numeric_limits<float>::infinity())
                                 : placed.DistanceTo(p.a, p.b);
        if (d < halfWidth) first = p.road;
    });
    return first;
}

bool RoadGrid::OnSomeRoad(GroundPoint p, float tolerance) const {
    if (pieces_.empty()) return false;
    const float r = maxHalfWidth_ + tolerance;
    bool on = false;
    ForPiecesIn(CellsOf(p.x - r, p.z - r, p.x + r, p.z + r), [&](const Piece& piece) {
        if (on || p.x < piece.minX - tolerance || p.x > piece.maxX + tolerance || p.z < piece.minZ - tolerance ||
            p.z > piece.maxZ + tolerance)
            return;
        const float d = DistanceToSegment(p, piece.a, piece.b);
        on = d - roads_[static_cast<std::size_t>(piece.road)].width / 2 <= tolerance;
    });
    return on;
}

}  // namespace bus
