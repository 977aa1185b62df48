// The bus seen from above as a bicycle: two axles on a rigid body, giving the force and yaw
// torque the tyres, brakes, rolling resistance and air put on it in one step.
//
// Frame: x forward, y to the right, yaw positive turning right (heading growing), all about the
// centre of mass. The front axle sits wheelbase * (1 - weightFront) ahead of it, the rear one
// wheelbase * weightFront behind, so the static loads split by weightFront. Longitudinal
// acceleration moves load between the axles. The speed cap is applied here because only here is
// the step's whole force known: drive is trimmed so the forward speed cannot pass the cap, and a
// bus above the cap is slowed towards it at up to capDecel.
#pragma once

#include "platform/vehicle/tyre_model.h"

namespace bus {

struct ChassisFigures {
    float mass = 12000;              // kg
    float wheelbase = 6.0f;          // m
    float weightFront = 0.4f;        // share of the weight on the front axle
    float cgHeight = 1.15f;          // m
    float frontGrip = 0.78f;         // friction coefficients; the front a little lower, so the
    float rearGrip = 0.82f;          //   bus runs wide at the limit rather than spinning
    float slideGrip = 0.7f;          // share of grip left to locked tyres
    float corneringStiffness = 6.0f; // per newton of load, per radian
    float rollingResistance = 0.008f;
    float dragArea = 5.2f;           // m^2, drag coefficient times frontal area
    float brakeForce = 140000;       // N at full pedal, both axles
    float brakeFront = 0.45f;        // share of the service brake on the front axle
    float handbrakeForce = 60000;    // N at full handbrake, rear axle
    float absLimit = 0.85f;
    float capDecel = 4.0f;           // m/s^2 with which a bus above its cap is slowed
};

struct ChassisState {
    float forwardSpeed = 0;  // m/s
    float lateralSpeed = 0;  // m/s, to the right
    float yawRate = 0;       // rad/s, positive turning right
    float steerAngle = 0;    // rad, positive to the right
    float longAccel = 0;     // m/s^2 of the last step, for the load transfer
};

struct ChassisControls {
    float drive = 0;        // N at the rear wheels, along the bus (negative backwards)
    float brake = 0;        // 0..1 pedal
    float handbrake = 0;    // 0..1
    float extraBrake = 0;   // N, stability control, shared by both axles
    bool abs = false;
    float speedCap = 1e9f;  // m/s forward
    float reverseCap = 1e9f;  // m/s backward
    float dt = 0.02f;
};

struct ChassisForces {
    float fx = 0;  // N forward
    float fy = 0;  // N to the right
    float mz = 0;  // N m, positive turning right
    AxleOutput front;
    AxleOutput rear;
};

ChassisForces SolveChassis(const ChassisFigures& f, const ChassisState& s, const ChassisControls& c);

}  // namespace bus
