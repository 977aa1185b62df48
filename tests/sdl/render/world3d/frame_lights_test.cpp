// Which of the city's chunks the frame's lights reach: those are drawn with the lights' loop, the
// rest without it, so a chunk a light does reach must never be missed.
#include <gtest/gtest.h>

#include "sdl/render/world3d/frame_lights.h"

namespace bus::sdl {
namespace {

TEST(LightsReach, ABoxWithinAnyLightsRangeAndNoneOutside) {
    FrameLights lights;
    EXPECT_FALSE(LightsReach(lights, {-1, -1, -1}, {1, 1, 1})) << "no lights, nothing lit";
    lights.count = 2;
    lights.position[0] = {0, 5, 0, 10};    // a street lamp: 10 m round it
    lights.position[1] = {100, 1, 0, 40};  // a headlight: 40 m ahead, counted all round
    struct Case {
        glm::vec3 min, max;
        bool reached;
    };
    for (const Case& c : {Case{{-2, 0, -2}, {2, 0, 2}, true},      // under the lamp
                          Case{{8, 5, 0}, {9, 6, 1}, true},        // a corner 8 m off
                          Case{{7.1f, 0, 7.1f}, {20, 0, 20}, false},  // its nearest corner 11.2 m off
                          Case{{-50, 0, -50}, {50, 30, 50}, true},  // a big chunk round both
                          Case{{130, 0, 10}, {150, 0, 20}, true},   // 31.6 m from the headlight
                          Case{{145, 0, 0}, {160, 0, 5}, false}}) { // 45 m from it
        EXPECT_EQ(LightsReach(lights, c.min, c.max), c.reached) << c.min.x << "," << c.min.z;
    }
    lights.count = 1;  // the headlight no longer counts
    EXPECT_FALSE(LightsReach(lights, {130, 0, 10}, {150, 0, 20}));
}

}  // namespace
}  // namespace bus::sdl
