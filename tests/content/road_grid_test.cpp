// The road grid must give the layout checks the same answers as asking every segment of every
// road: tried on the shipped cities' roads with boxes and points scattered over and around them.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "content/content_loader.h"
#include "content/level_validator.h"
#include "content/road_grid.h"

namespace bus {
namespace {

int FirstRoadOverlappingByEveryRoad(const LevelData& level, const GroundBox& box) {
    for (std::size_t i = 0; i < level.roads.size(); ++i)
        if (DistanceBoxToPolyline(box, level.roads[i].points) < level.roads[i].width / 2) return static_cast<int>(i);
    return -1;
}

// A small fixed sequence, so a failure can be replayed.
struct Scatter {
    std::uint32_t state = 12345;
    float Next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

TEST(RoadGrid, AnswersAsEveryRoadWouldOnTheShippedCities) {
    const ContentSet content = LoadContent();
    for (const LevelData& level : content.levels) {
        float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
        float minZ = minX, maxZ = maxX;
        for (const RoadSegment& road : level.roads)
            for (const GroundPoint& p : road.points) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
            }
        const RoadGrid grid(level.roads);
        Scatter s;
        int overlaps = 0, onRoad = 0;
        for (int i = 0; i < 3000; ++i) {
            const GroundBox box{s.Next(minX - 50, maxX + 50), s.Next(minZ - 50, maxZ + 50), s.Next(0, 360),
                                s.Next(0.5f, 40), s.Next(0.5f, 40)};
            const int expected = FirstRoadOverlappingByEveryRoad(level, box);
            ASSERT_EQ(grid.FirstRoadOverlapping(box), expected) << level.name << " box " << i;
            overlaps += expected >= 0;

            const GroundPoint p{box.x, box.z};
            const bool expectedOn = NearestRoad(level, p).clearance <= 0.05f;
            ASSERT_EQ(grid.OnSomeRoad(p, 0.05f), expectedOn) << level.name << " point " << i;
            onRoad += expectedOn;
        }
        // Both answers came up often enough for the comparison to mean something.
        EXPECT_GT(overlaps, 100) << level.name;
        EXPECT_GT(onRoad, 20) << level.name;
        EXPECT_LT(overlaps, 2900) << level.name;
    }
}

TEST(RoadGrid, NoRoadsOverlapNothingAndHoldNothing) {
    const std::vector<RoadSegment> none;
    const RoadGrid grid(none);
    EXPECT_EQ(grid.FirstRoadOverlapping({0, 0, 0, 10, 10}), -1);
    EXPECT_FALSE(grid.OnSomeRoad({0, 0}, 1));
    // A road of one point is only overlapped by a box that holds the point.
    const std::vector<RoadSegment> dot{{"Dot", 8, 2, {{5, 5}}}};
    const RoadGrid one(dot);
    EXPECT_EQ(one.FirstRoadOverlapping({5, 5, 0, 1, 1}), 0);
    EXPECT_EQ(one.FirstRoadOverlapping({7, 5, 0, 1, 1}), -1);
    EXPECT_TRUE(one.OnSomeRoad({8, 5}, 0.05f));
    EXPECT_FALSE(one.OnSomeRoad({10, 5}, 0.05f));
}

}  // namespace
}  // namespace bus
