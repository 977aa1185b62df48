#include "platform/world/path_follower.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace bus {

namespace {
constexpr float kReached = 1e-4f;  // metres: closer than this counts as standing on the waypoint
}

void PathFollower::Describe(ClassBuilder<PathFollower>& b) {
    b.Field("waypointObjects", &PathFollower::waypointObjects)
        .Field("speed", &PathFollower::speed)
        .Field("turnToPath", &PathFollower::turnToPath);
}

int PathFollower::waypointCount() const {
    return static_cast<int>(waypointObjects.empty() ? waypoints.size() : waypointObjects.size());
}

Vec3 PathFollower::Waypoint(int i) const {
    if (i < 0 || i >= waypointCount()) return {};
    if (waypointObjects.empty()) return waypoints[static_cast<std::size_t>(i)];
    const GameObject* o = waypointObjects[static_cast<std::size_t>(i)];
    return o ? o->position() : gameObject().position();  // a missing object is skipped on the spot
}

// A follower that has stopped has nothing to do each frame: it rests until it walks again.
void PathFollower::OnEnabled() {
    next_ = 0;
    facedWaypoint_ = -1;  // a new walk sets off from wherever the character stands
    walking_ = true;
    arrived_ = false;
    WakeFrames();
}

void PathFollower::OnDisabled() {
    walking_ = false;
    RestFrames();
}

void PathFollower::OnFrame() {
    if (!walking_) return;
    GameObject& self = gameObject();
    float budget = std::max(0.0f, speed) * static_cast<float>(engine().time().deltaTime);
    Vec3 at = self.position();
    bool moved = !(at == leftAt_);  // by something else since the last frame
    const int count = waypointCount();
    while (next_ < count) {
        const Vec3 target = Waypoint(next_);
        const Vec3 delta = target - at;
        const float gap = delta.Length();
        if (turnToPath && (delta.x * delta.x + delta.z * delta.z) > kReached * kReached) {
            // Walking straight on towards the same point, the facing is already right: turn only
            // when the way turns (or something else moved or turned the walker).
            if (moved || next_ != facedWaypoint_ || !(target == facedTarget_) ||
                !(self.rotation() == facedRotation_)) {
                self.SetRotation(Quat::Heading(std::atan2(delta.x, delta.z) * kRad2Deg));
                moved = false;
                facedWaypoint_ = next_;
                facedTarget_ = target;
                facedRotation_ = self.rotation();
            }
        }
        if (gap > budget + kReached) {
            at += delta * (budget / gap);
            self.SetPosition(at);
            leftAt_ = self.position();
            return;
        }
        // Reached within this frame: what is left of the step goes on toward the next waypoint.
        budget = std::max(0.0f, budget - gap);
        at = target;
        self.SetPosition(at);
        ++next_;
    }
    walking_ = false;
    arrived_ = true;
    RestFrames();
    arrived.Raise(*this);
}

}  // namespace bus
