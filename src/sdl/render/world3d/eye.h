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

}  // namespace bus::sdl
