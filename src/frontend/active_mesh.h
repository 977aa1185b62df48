// Makes the collision shape of its object follow the object's own outline: at scene start the
// Collider on the object is fitted around the outline of the MeshFilter on the same object.
// Colliders are boxes, so the fit is the outline's bounding box on the ground plane.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace bus {

// The drawn outline of an object: points in the object's own frame, metres (x across, z along).
class MeshFilter : public Component {
public:
    std::vector<Vec3> outline;
};

class ActiveMesh : public Component {
public:
    static void Describe(ClassBuilder<ActiveMesh>& b);
    void OnSceneStart() override;
};

}  // namespace bus
