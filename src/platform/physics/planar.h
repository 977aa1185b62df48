// Conversions between the game's ground plane and Box2D's plane (inside the physics layer only).
// World x/z are Box2D x/y; heading h degrees (0 faces +z, 90 faces +x) is Box2D angle -h radians.
#pragma once
#include <cmath>

#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace bus::planar {

inline b2Vec2 ToB2(Vec3 v) { return {v.x, v.z}; }
inline Vec3 FromB2(b2Vec2 v, float y = 0) { return {v.x, y, v.y}; }
inline float AngleFromHeading(float headingDeg) { return -headingDeg * kDeg2Rad; }
inline float HeadingFromAngle(float angleRad) { return WrapDegrees(-angleRad * kRad2Deg); }

// The rotation about +y by a body's heading, from Box2D's cosine and sine of its angle: no
// trigonometry per moving body and step. Either sign of the quaternion may come out.
inline Quat HeadingRotation(b2Rot r) {
    const float c = r.c, s = -r.s;  // of the heading
    if (c > -0.5f) {
        const float w = std::sqrt(0.5f * (1 + c));
        return {w, 0, s / (2 * w), 0};
    }
    const float y = std::copysign(std::sqrt(0.5f * (1 - c)), s);
    return {s / (2 * y), 0, y, 0};
}

// The object's pose in Box2D terms, from its heading only: a rolling bus keeps its footprint.
inline b2Transform TransformOf(const GameObject& o) {
    return b2Transform(ToB2(o.position()), b2Rot(AngleFromHeading(o.heading())));
}

}  // namespace bus::planar
