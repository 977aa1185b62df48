// What a renderer needs to know of a bus's body and wheels beyond its collider: the scene sets
// these from content, and nothing in the game logic reads them.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace bus {

// A bus body in its own frame (x right, z forward, origin at the body's centre), metres.
class BodyLook : public Component {
public:
    float length = 12;
    float width = 2.55f;
    float height = 3.1f;
    int decks = 1;
    int doors = 2;                 // on the right side, the first one at the front
    float jointFromFront = 0;      // articulated: the joint, metres behind the front; 0 none
    float wheelRadius = 0.48f;
    std::vector<float> axles;      // z of each axle, front first
};

// One tyre style as it shows on a wheel: rubber, rim and how much of the wheel the rim takes.
class WheelLook : public Component {
public:
    Color tyre{0.13f, 0.13f, 0.14f, 1};
    Color rim{0.55f, 0.57f, 0.6f, 1};
    float rimSize = 0.5f;  // rim radius over wheel radius
    bool tread = false;    // block tread marks on the running face
};

}  // namespace bus
