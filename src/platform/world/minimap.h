// The minimap: a map centred on its target that turns with the target's heading.
//
// Each frame it takes the target's ground position and (when rotateWithTarget) its heading, and
// places its own object above the target looking down. WorldToMap turns a world point into map
// coordinates: x to the right and y up on the map, 1 at the edge, `zoom` metres from the centre.
#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;

class Minimap : public Component {
public:
    float zoom = 120.0f;          // metres from the centre to the map's edge
    float height = 200.0f;        // metres above the target the map's eye sits
    bool rotateWithTarget = true; // heading up; false keeps north (+z) up

    static void Describe(ClassBuilder<Minimap>& b);

    GameObject* target() const { return target_; }
    void SetTarget(GameObject* target);
    void SetZoom(float metres);   // kept within 10..5000

    Vec3 center() const { return center_; }  // world point under the map's centre
    float heading() const { return heading_; }  // degrees the map is turned by
    Vec3 WorldToMap(Vec3 world) const;       // map x, y in z = 0
    bool OnMap(Vec3 world) const;            // inside the square of the map

    void OnFrame() override;

private:
    void Follow();

    GameObject* target_ = nullptr;
    Vec3 center_{};
    float heading_ = 0;
    // What the last placing followed, and where it put the map's own object.
    bool followed_ = false;
    Vec3 followedAt_{};
    Quat followedTurn_{};
    float followedHeight_ = 0;
    bool followedRotating_ = true;
    Vec3 placedAt_{};
    Quat placedTurn_{};
};

}  // namespace bus
