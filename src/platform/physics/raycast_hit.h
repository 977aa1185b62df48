// What a ray cast reports: the closest collider hit, where, and how far along the ray.
#pragma once
#include "platform/core/math.h"

namespace bus {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;          // world; y is the ray origin's height (the physics is the ground plane)
    Vec3 normal;         // unit, in the ground plane, facing the ray
    float distance = 0;  // metres from the origin, along the ray's ground-plane direction
};

}  // namespace bus
