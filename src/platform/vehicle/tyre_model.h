// Forces of one axle's tyres on the road, in the wheels' own frame (longitudinal along the
// rolling direction, lateral to the wheels' right).
//
// What it must do: turn the axle's load, its contact-patch velocity and the drive and brake
// demands into the two forces a pair of tyres can give, within the friction circle.
// How: a tyre below the lock grips; its longitudinal force is the drive minus the brakes and the
// rolling resistance (never reversing the motion in one step), capped by grip; what grip is left
// carries the lateral force, which grows with the slip angle and saturates (tanh). A service brake
// above the grip locks the wheels unless ABS holds it at absLimit of the grip; a parking brake
// above the grip locks them in any case. Locked tyres slide: the whole friction force opposes the
// patch's velocity, so steering does nothing. At walking pace the forces are clamped to what
// stops the patch within the step, so a standing bus does not jitter.
#pragma once

namespace bus {

struct AxleInput {
    float load = 0;              // N, vertical
    float grip = 0.8f;           // friction coefficient, peak
    float slideGrip = 0.7f;      // share of the peak grip left to a sliding (locked) tyre
    float stiffness = 6.0f;      // cornering stiffness per newton of load, per radian
    float longSpeed = 0;         // m/s along the rolling direction
    float latSpeed = 0;          // m/s to the wheels' right
    float drive = 0;             // N along the rolling direction
    float brake = 0;             // N, service brake (ABS acts on it)
    float parkBrake = 0;         // N, handbrake (ABS does not act on it)
    float rolling = 0;           // N, rolling resistance
    bool abs = false;
    float absLimit = 0.85f;      // share of the grip ABS lets the service brake use
    float massShare = 1000;      // kg the axle carries, for the walking-pace clamps
    float dt = 0.02f;            // s
};

struct AxleOutput {
    float longForce = 0;  // N along the rolling direction
    float latForce = 0;   // N to the wheels' right
    float slipAngle = 0;  // rad
    bool locked = false;
};

AxleOutput SolveAxle(const AxleInput& in);

}  // namespace bus
