// The segments of a level's roads in a uniform grid on the ground, so that a layout check asks
// only the few segments near a building or a trigger instead of every segment of every road.
#pragma once
#include <cstdint>
#include <vector>

#include "content/level_data.h"

namespace bus {

class RoadGrid {
public:
    static constexpr float kCell = 40.0f;  // metres a side

    explicit RoadGrid(const std::vector<RoadSegment>& roads);

    // The lowest index of a road that `box` overlaps (comes closer than half its width to its
    // centreline), or -1.
    int FirstRoadOverlapping(const GroundBox& box) const;
    // True when p lies within half a road's width plus `tolerance` of some road's centreline.
    bool OnSomeRoad(GroundPoint p, float tolerance) const;

private:
    struct Piece {
        int road;
        GroundPoint a, b;  // a == b for a road of one point
        bool single;       // a road of one point: only containment counts
        float minX, minZ, maxX, maxZ;  // its bounds grown by half the road's width
    };
    struct Span {
        int x0, z0, x1, z1;  // cells, inclusive
    };
    Span CellsOf(float minX, float minZ, float maxX, float maxZ) const;
    template <class Visit>
    void ForPiecesIn(const Span& s, Visit&& visit) const;

    const std::vector<RoadSegment>& roads_;
    std::vector<Piece> pieces_;
    float originX_ = 0, originZ_ = 0;
    int columns_ = 0, rows_ = 0;
    float maxHalfWidth_ = 0;
    std::vector<std::uint32_t> cellStart_;  // per cell, into cellPieces_ (one more than cells)
    std::vector<std::uint32_t> cellPieces_;
    mutable std::vector<std::uint32_t> seen_;  // per piece: the query that last looked at it
    mutable std::uint32_t query_ = 0;
};

}  // namespace bus
