// Where the 3D world is seen from: the vehicle camera's pose turned into view and projection
// matrices, with a field of view that suits each of its views.
#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "sdl/frame_view.h"

namespace bus::sdl {

struct Eye {
    glm::vec3 position{0};
    glm::vec3 forward{0, 0, 1};
    glm::mat4 view{1}, projection{1}, viewProj{1};
};

float FieldOfViewDegrees(CameraView view);

// The game's frame is left-handed (x right, y up, z forward), so the matrices are the
// left-handed ones; a frame without a camera pose looks at the camera target from behind it.
Eye EyeFor(const FrameView& frame, float aspect, float farMetres);

// The lowest row of the screen (in normalised device y, -1 bottom to 1 top) where the sky can
// show: below it every ray meets the ground within `groundReach` metres, where the ground is
// drawn. Drawing the sky only above it spares the pixels the ground covers anyway. Assumes the
// eye does not roll over; -1 when it is not above the ground.
float SkyFloor(const Eye& eye, float groundReach);

}  // namespace bus::sdl
