// What the route's trigger volumes ask of the body that entered: whose it is and whether it is a bus.
#pragma once

namespace bus {

class Collider;
class GameObject;

namespace route {

inline constexpr const char* kBusTag = "Bus";
inline constexpr const char* kLevelTag = "Level";

// The object of the body that carries `other` (the collider's own object when it has no body):
// a bus's colliders may sit on child objects, its tag and pose are the body's.
GameObject& EnteringBody(const Collider& other);
bool IsBus(const Collider& other);

}  // namespace route
}  // namespace bus
