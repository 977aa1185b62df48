// Walks a character along a path of waypoints at walking pace and says when it has arrived.
//
// The path is the list of waypoint objects when it is not empty (each object's position is read
// when the walker heads for it, so a waypoint may move), else the list of world positions. Each
// time the follower is enabled (or its object shown while it is enabled) the walk starts over:
// from wherever the character stands, to the first waypoint, then on through the rest. It moves
// in each frame by speed times the scaled frame time, so a time scale of 0 stands it still and a
// frame that passes a waypoint carries the rest of its step on toward the next one. At the last
// waypoint it stops and raises `arrived` once; listeners may hide or move the character there.
// An empty path arrives at the first frame. Disabling it stops the walk where it is.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/vehicle/notice.h"

namespace bus {

class GameObject;

class PathFollower : public Component {
public:
    static constexpr float kWalkingPace = 1.3f;  // m/s

    std::vector<GameObject*> waypointObjects;  // walked in order when not empty
    std::vector<Vec3> waypoints;               // world positions, walked when there are no objects
    float speed = kWalkingPace;                // m/s
    bool turnToPath = true;                    // the character faces the way it walks

    // Raised once per walk, when the character stands on the last waypoint.
    Notice<PathFollower&> arrived;

    bool walking() const { return walking_; }
    bool hasArrived() const { return arrived_; }
    int nextWaypoint() const { return next_; }  // index of the waypoint it heads for
    int waypointCount() const;
    Vec3 Waypoint(int i) const;  // position of waypoint i (0 for an index outside the path)

    static void Describe(ClassBuilder<PathFollower>& b);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    int next_ = 0;
    bool walking_ = false;
    bool arrived_ = false;
    int facedWaypoint_ = -1;  // the waypoint last turned towards, where it stood, and the rotation
    Vec3 facedTarget_;        //   that gave
    Quat facedRotation_;
    Vec3 leftAt_;             // where the last frame's walk left the character
};

}  // namespace bus
