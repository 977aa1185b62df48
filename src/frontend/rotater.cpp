/*
 * Adds a fixed turn to its object's local rotation on each frame.
 */
#include "frontend/rotater.h"

#include "platform/core/game_object.h"

namespace bus {

void Rotater::Describe(ClassBuilder<Rotater>& b) {
    b.Field("x", &Rotater::x).Field("y", &Rotater::y).Field("z", &Rotater::z);
}

void Rotater::OnFrame() {
    GameObject& o = gameObject();
    // The step is the right-hand factor; swapping the two would turn the object about its parent's
    // axes.
    o.SetLocalRotation(o.localRotation() * Quat::Euler(x, y, z));
}

}  // namespace bus
