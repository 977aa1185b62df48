// The bus's lean: lateral acceleration rolls the body on its springs, and past the tipping point
// it falls onto its side.
//
// What it must do: give a roll angle that leans a few degrees in a brisk turn, comes back when
// the turn ends, and tips the bus over when a turn or an impact is too hard.
// Assumes: the bus is a rigid box with its centre of mass cgHeight above the road between two
// wheel tracks trackWidth apart; the angle is positive leaning to the left (the right side up,
// as a positive rotation about the forward axis), which is where a right turn throws it.
// How: one angle about the outer wheels' contact line. The springs resist with stiffness and
// damping until the inner wheels unload; from then the only restoring torque is gravity's about
// the outer wheels, which shrinks as the body leans and turns over at atan(halfTrack / cgHeight).
// The turning torque is the lateral acceleration times the centre's height over the pivot; an
// impact acts at bumper height, so its lever is shorter. At 90 degrees the bus lies on its side
// and stays there until it is set upright.
#pragma once

namespace bus {

struct RollFigures {
    float mass = 12000;             // kg
    float cgHeight = 1.15f;         // m
    float trackWidth = 2.1f;        // m
    float stiffness = 1300000;      // N m per radian of spring roll
    float damping = 110000;         // N m s per radian
    float impactHeight = 0.6f;      // m above the road where collisions push
};

class RollModel {
public:
    // tyreAccel: lateral acceleration the tyres give (m/s^2, to the right); contactAccel: the
    // part that came from collisions. dt in seconds.
    void Step(const RollFigures& f, float tyreAccel, float contactAccel, float dt);

    float angle = 0;  // rad, positive leaning left
    float rate = 0;   // rad/s

    static constexpr float kLyingAngle = 1.5707963f;  // on its side
    // Past the tipping point gravity no longer brings the bus back.
    static float TippingAngle(const RollFigures& f);
};

}  // namespace bus
