/*
 * Keeps a bit mask per layer and lets Box2D pair two fixtures by their colliders' layers.
 */
#include "platform/physics/layer_matrix.h"

#include "platform/physics/collider.h"

namespace bus {

void LayerMatrix::Set(int a, int b, bool collide) {
    a = Clamp(a);
    b = Clamp(b);
    // Collide reads only a's row, so both are written: Set(2, 5, false) clears bit 5 of row 2 and
    // bit 2 of row 5.
    if (collide) {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
}

bool LayerMatrix::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    auto* ca = reinterpret_cast<const Collider*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<const Collider*>(b->GetUserData().pointer);
    if (!ca || !cb) return b2ContactFilter::ShouldCollide(a, b);
    return Collide(ca->physicsLayer(), cb->physicsLayer());
}

}  // namespace bus
