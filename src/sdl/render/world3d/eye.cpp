#include "sdl/render/world3d/eye.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace bus::sdl {

float FieldOfViewDegrees(CameraView view) {
    switch (view) {
        case CameraView::FirstPerson: return 70;
        case CameraView::Wheel: return 62;
        case CameraView::Fixed: return 45;
        case CameraView::Cinematic: return 50;
        case CameraView::Top: return 60;
        case CameraView::Chase:
        case CameraView::UpPoint:
        case CameraView::DownPoint: break;
    }
    return 58;
}

Eye EyeFor(const FrameView& frame, float aspect, float farMetres) {
    Eye eye;
    glm::vec3 up{0, 1, 0};
    if (frame.hasCamera) {
        const Quat& q = frame.cameraRotation;
        const Vec3 f = q * Vec3{0, 0, 1}, u = q * Vec3{0, 1, 0};
        eye.position = {frame.cameraPosition.x, frame.cameraPosition.y, frame.cameraPosition.z};
        eye.forward = {f.x, f.y, f.z};
        up = {u.x, u.y, u.z};
    } else if (frame.cameraTarget) {
        const Vec3 p = frame.cameraTarget->position(), f = frame.cameraTarget->forward();
        eye.position = glm::vec3(p.x, p.y + 5, p.z) - glm::vec3(f.x, 0, f.z) * 14.0f;
        eye.forward = glm::normalize(glm::vec3(p.x, p.y + 1.8f, p.z) - eye.position);
    } else {
        eye.position = {0, 60, -60};
        eye.forward = glm::normalize(glm::vec3(0, -1, 1));
    }
    if (glm::length(eye.forward) < 1e-4f) eye.forward = {0, 0, 1};
    // The chase point sits a fixed way behind the bus's middle: a long bus's rear would be under
    // the dashboard, so the eye backs off along its own line of sight by the extra length.
    if (frame.cameraView == CameraView::Chase && frame.cameraTarget)
        if (const auto* body = frame.cameraTarget->GetComponent<Collider>(); body && body->shape == ColliderShape::Box)
            eye.position -= glm::normalize(eye.forward) * (std::max(0.0f, body->size.z / 2 - 5) * 1.6f);
    if (std::abs(glm::dot(glm::normalize(eye.forward), glm::normalize(up))) > 0.999f) up = {0, 0, 1};
    const float nearMetres = frame.cameraView == CameraView::FirstPerson ? 0.1f : 0.3f;
    eye.view = glm::lookAtLH(eye.position, eye.position + eye.forward, up);
    eye.projection = glm::perspectiveLH_NO(glm::radians(FieldOfViewDegrees(frame.cameraView)), std::max(aspect, 0.1f),
                                           nearMetres, farMetres);
    eye.viewProj = eye.projection * eye.view;
    return eye;
}

float SkyFloor(const Eye& eye, float groundReach) {
    if (eye.position.y <= 0 || groundReach <= 0) return -1;
    const glm::mat4 inverse = glm::inverse(eye.viewProj);
    // A ray falling more steeply than this meets the ground within reach.
    const float steepest = -eye.position.y / groundReach;
    const auto skyInRow = [&](float y) {
        for (int i = 0; i <= 8; ++i) {
            const float x = -1 + 0.25f * static_cast<float>(i);
            const glm::vec4 near = inverse * glm::vec4(x, y, -1, 1), far = inverse * glm::vec4(x, y, 1, 1);
            const glm::vec3 ray = glm::normalize(glm::vec3(far) / far.w - glm::vec3(near) / near.w);
            if (ray.y >= steepest) return true;
        }
        return false;
    };
    if (skyInRow(-1)) return -1;
    if (!skyInRow(1)) return 1;
    // Rows higher up look further up: halve the gap between a row without sky and one with.
    float low = -1, high = 1;
    for (int i = 0; i < 10; ++i) {
        const float mid = (low + high) / 2;
        (skyInRow(mid) ? high : low) = mid;
    }
    return std::max(-1.0f, low - 0.02f);  // a margin for the rows between the ones sampled
}

}  // namespace bus::sdl
