/*
 * Stores a wanted pose or speed and applies it at once, then again on each physics step, which
 * overwrites what the simulation changed in between.
 */
#include "app/scenario/bus_hold.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace bus::scenario {

void BusHold::HoldAt(Vec3 pos, float headingDeg) {
    mode = Mode::Pose;
    position = pos;
    heading = headingDeg;
    Apply();
}

void BusHold::HoldSpeed(float kmh) {
    mode = Mode::Speed;
    speedKmh = kmh;
    Apply();
}

void BusHold::OnPhysicsStep() { Apply(); }

void BusHold::Apply() {
    Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
    switch (mode) {
        case Mode::Free: return;
        case Mode::Pose:
            if (rb) {
                rb->Teleport(position, heading);
                // Without this the speed from before the hold would move the bus off the pose
                // during the step.
                rb->SetVelocity({});
                rb->SetAngularVelocity(0);
            } else {
                gameObject().SetPosition(position);
                gameObject().SetRotation(Quat::Heading(heading));
            }
            return;
        case Mode::Speed:
            if (rb) {
                // 36 km/h becomes 10 m/s along the current forward direction.
                rb->SetVelocity(gameObject().forward() * (speedKmh / 3.6f));
                rb->SetAngularVelocity(0);
            }
            return;
    }
}

}  // namespace bus::scenario
