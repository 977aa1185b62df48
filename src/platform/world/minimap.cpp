/*
 * Keeps the map's object above its target and converts world points to map coordinates. Follow
 * stores the centre and heading that WorldToMap and OnMap then use, so their answers are as fresh
 * as the last Follow.
 */
#include "platform/world/minimap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace bus {

void Minimap::Describe(ClassBuilder<Minimap>& b) {
    b.Field("zoom", &Minimap::zoom).Field("height", &Minimap::height).Field("rotateWithTarget", &Minimap::rotateWithTarget);
}

void Minimap::SetTarget(GameObject* target) {
    target_ = target;
    followed_ = false;
    Follow();
}

void Minimap::SetZoom(float metres) { zoom = std::clamp(metres, 10.0f, 5000.0f); }

void Minimap::OnFrame() {
    // Once the target is gone, Follow returns early and the map keeps its last centre and heading.
    if (target_ && target_->destroyed()) target_ = nullptr;
    Follow();
}

void Minimap::Follow() {
    if (!target_) return;
    Vec3 at;
    Quat turn;
    target_->WorldPose(at, turn);
    // A bus standing still leaves the map where it is: the heading is worked out only on a move.
    GameObject& self = gameObject();
    // The object's own pose is compared too, so a map moved by other code is put back. zoom is
    // absent because placing does not use it.
    if (followed_ && at == followedAt_ && turn == followedTurn_ && height == followedHeight_ &&
        rotateWithTarget == followedRotating_ && self.position() == placedAt_ && self.rotation() == placedTurn_)
        return;
    center_ = {at.x, 0, at.z};
    heading_ = rotateWithTarget ? target_->heading() : 0.0f;
    static const Quat kLookDown = Quat::Euler(90, 0, 0);
    self.SetPosition({at.x, at.y + height, at.z});
    self.SetRotation(Quat::Heading(heading_) * kLookDown);
    followed_ = true;
    followedAt_ = at;
    followedTurn_ = turn;
    followedHeight_ = height;
    followedRotating_ = rotateWithTarget;
    placedAt_ = self.position();
    placedTurn_ = self.rotation();
}

// With heading 90, zoom 120 and a point 60 m along +x from the centre, right is 0 and up is 60,
// giving (0, 0.5). A zoom of 0 or less puts every point at the centre.
Vec3 Minimap::WorldToMap(Vec3 world) const {
    float scale = zoom > 0 ? 1.0f / zoom : 0.0f;
    float dx = world.x - center_.x;
    float dz = world.z - center_.z;
    // Turn the offset into the map's frame: the heading points up the map.
    float h = heading_ * kDeg2Rad;
    float right = dx * std::cos(h) - dz * std::sin(h);
    float up = dx * std::sin(h) + dz * std::cos(h);
    return {right * scale, up * scale, 0};
}

bool Minimap::OnMap(Vec3 world) const {
    Vec3 m = WorldToMap(world);
    return std::fabs(m.x) <= 1.0f && std::fabs(m.y) <= 1.0f;
}

}  // namespace bus
