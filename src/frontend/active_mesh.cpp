/*
 * Fits the object's collider to its outline once, at scene start; later changes to the outline are
 * not followed.
 */
#include "frontend/active_mesh.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace bus {

void ActiveMesh::Describe(ClassBuilder<ActiveMesh>&) {}

void ActiveMesh::OnSceneStart() {
    auto* filter = gameObject().GetComponent<MeshFilter>();
    auto* collider = gameObject().GetComponent<Collider>();
    if (!filter || !collider || filter->outline.empty()) return;
    // Seeded from the first point, not from zero, so an outline away from the origin does not
    // stretch back to it.
    Vec3 lo = filter->outline.front(), hi = lo;
    for (const Vec3& p : filter->outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    collider->shape = ColliderShape::Box;
    // The height only grows, so a flat outline keeps the collider's own height.
    collider->size = {hi.x - lo.x, std::max(collider->size.y, hi.y - lo.y), hi.z - lo.z};
    // With x from 2 to 6 the box is 4 wide and centred at 4; the vertical offset stays.
    collider->offset = {(lo.x + hi.x) / 2, collider->offset.y, (lo.z + hi.z) / 2};
    // A collider takes its shape when it is enabled.
    if (collider->enabled()) {
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

}  // namespace bus
