// The sky's floor: below it every pixel's ray meets the ground within reach (so the ground
// covers it), and not far above it the sky shows.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "sdl/render/world3d/eye.h"

namespace bus::sdl {
namespace {

Eye Looking(float height, float pitchDegrees, float rollDegrees = 0) {
    Eye eye;
    eye.position = {0, height, 0};
    const float p = glm::radians(pitchDegrees), r = glm::radians(rollDegrees);
    eye.forward = {0, std::sin(p), std::cos(p)};
    const glm::vec3 up = glm::vec3(std::sin(r), std::cos(r), 0);
    eye.view = glm::lookAtLH(eye.position, eye.position + eye.forward, up);
    eye.projection = glm::perspectiveLH_NO(glm::radians(58.0f), 16.0f / 9.0f, 0.3f, 550.0f);
    eye.viewProj = eye.projection * eye.view;
    return eye;
}

// The steepest climb of the rays through a row of the screen.
float HighestRayInRow(const Eye& eye, float y) {
    const glm::mat4 inverse = glm::inverse(eye.viewProj);
    float highest = -2;
    for (int i = 0; i <= 64; ++i) {
        const float x = -1 + i / 32.0f;
        const glm::vec4 n = inverse * glm::vec4(x, y, -1, 1), f = inverse * glm::vec4(x, y, 1, 1);
        highest = std::max(highest, glm::normalize(glm::vec3(f) / f.w - glm::vec3(n) / n.w).y);
    }
    return highest;
}

TEST(SkyFloor, EveryRowBelowItMeetsTheGroundWithinReachAndTheSkyShowsJustAbove) {
    constexpr float kReach = 270;
    struct Case {
        const char* name;
        float height, pitch, roll;
    };
    for (const Case c : {Case{"chase", 4.5f, -12, 0}, Case{"cab", 2.4f, -4, 0}, Case{"cinematic", 9, -25, 0},
                         Case{"rolled a little", 4.5f, -12, 3}}) {
        SCOPED_TRACE(c.name);
        const Eye eye = Looking(c.height, c.pitch, c.roll);
        const float floor = SkyFloor(eye, kReach);
        ASSERT_GT(floor, -1);
        ASSERT_LT(floor, 1);
        for (float y = -1; y < floor; y += 0.01f) EXPECT_LT(HighestRayInRow(eye, y), -c.height / kReach) << y;
        EXPECT_GE(HighestRayInRow(eye, std::min(1.0f, floor + 0.08f)), -c.height / kReach);
    }
}

TEST(SkyFloor, LookingDownHasNoSkyAndLookingUpOrFromBelowTheGroundAllOfIt) {
    EXPECT_EQ(SkyFloor(Looking(120, -89), 270), 1);   // the top view
    EXPECT_EQ(SkyFloor(Looking(2, 40), 270), -1);     // looking up: sky down to the bottom row
    EXPECT_EQ(SkyFloor(Looking(-1, -10), 270), -1);   // under the ground nothing covers it
    EXPECT_EQ(SkyFloor(Looking(4, -10), 0), -1);      // off the edge of the ground
}

}  // namespace
}  // namespace bus::sdl
