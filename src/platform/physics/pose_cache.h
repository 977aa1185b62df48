// An object's world pose as the physics last agreed with it; comparing against it finds game moves.
#pragma once
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace bus {

// A body is placed by the physics every step, so it does not wait for the object's change
// notice (that is for standing colliders): it notices SetPosition / SetRotation (or an edit of a
// local value or of a parent) by comparing the object's world pose with the one cached here.
struct PoseCache {
    static constexpr float kHeadingTolerance = 1e-3f;  // degrees: above the Euler round trip's noise

    Vec3 position;
    Quat rotation;
    float heading = 0;  // degrees, [0, 360): the heading the body was last placed at

    void Take(const GameObject& o) { Take(o, o.rotation().EulerAngles().y); }
    // After the physics placed the object itself: its heading is known.
    void Take(const GameObject& o, float placedHeading) {
        o.WorldPose(position, rotation);
        heading = placedHeading;
    }

    // True when the ground-plane pose moved. A change of height, roll or pitch alone only refreshes
    // the cache (the vehicle layer rolls the bus every step). The heading is compared with the one
    // the body was placed at, so many tiny turns still add up to a move.
    bool Moved(const GameObject& o) {
        Vec3 p;
        Quat q;
        o.WorldPose(p, q);
        if (p == position && q == rotation) return false;
        float h = q.EulerAngles().y;
        float dh = std::fabs(h - heading);
        if (dh > 180.0f) dh = 360.0f - dh;
        bool moved = p.x != position.x || p.z != position.z || dh > kHeadingTolerance;
        position = p;
        rotation = q;
        if (moved) heading = h;
        return moved;
    }
};

}  // namespace bus
