// Conversions between the game's ground plane and Box2D's plane (inside the physics layer only).
// World x/z are Box2D x/y; heading h degrees (0 faces +z, 90 faces +x) is Box2D angle -h radians.
#pragma once
#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace bus::planar {

inline b2Vec2 ToB2(Vec3 v) { return {v.x, v.z}; }
inline Vec3 FromB2(b2Vec2 v, float y = 0) { return {v.x, y, v.y}; }
inline float AngleFromHeading(float headingDeg) { return -headingDeg * kDeg2Rad; }
inline float HeadingFromAngle(float angleRad) { return WrapDegrees(-angleRad * kRad2Deg); }

// The object's pose in Box2D terms, from its heading only: a rolling bus keeps its footprint.
inline b2Transform TransformOf(const GameObject& o) {
    return b2Transform(ToB2(o.position()), b2Rot(AngleFromHeading(o.heading())));
}

}  // namespace bus::planar
