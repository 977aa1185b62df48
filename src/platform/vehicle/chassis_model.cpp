/*
 * Splits the weight between the axles, trims the drive to the speed caps, and turns the body's
 * motion into each axle's own directions for SolveAxle. The tyre forces that come back are turned
 * to the body's frame and summed with drag into fx, fy and mz. No state is kept between calls: the
 * load transfer relies on the caller passing in the last step's acceleration.
 */
#include "platform/vehicle/chassis_model.h"

#include <algorithm>
#include <cmath>

namespace bus {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kAirDensity = 1.2f;

// Drive force that would land the speed exactly on `target` after dt, given the other forces.
float DriveToReach(float target, float others, float v, float mass, float dt) {
    return (target - v) * mass / dt - others;
}
}  // namespace

ChassisForces SolveChassis(const ChassisFigures& f, const ChassisState& s, const ChassisControls& c) {
    ChassisForces out;
    const float m = f.mass;
    const float weight = m * kGravity;
    const float toFront = f.wheelbase * (1.0f - f.weightFront);
    const float toRear = f.wheelbase * f.weightFront;
    const float frontShare = std::clamp(f.weightFront, 0.05f, 0.95f);

    // Braking makes this negative and loads the front: at -3 m/s^2 the default figures move 6900 N
    // forward. The clamp below leaves each axle at least 5% of the weight.
    float transfer = m * s.longAccel * f.cgHeight / f.wheelbase;
    float frontLoad = std::clamp(weight * frontShare - transfer, 0.05f * weight, 0.95f * weight);
    float rearLoad = weight - frontLoad;

    const float u = s.forwardSpeed;
    float drag = -0.5f * kAirDensity * f.dragArea * u * std::fabs(u);

    // Trim the drive so the step cannot carry the bus past its cap, forwards or backwards.
    float drive = c.drive;
    float capBrake = 0;
    // An estimate from the whole weight, because the axles' real rolling losses are known only
    // after SolveAxle, which needs the drive first.
    float rollingGuess = f.rollingResistance * weight * (u >= 0 ? -1.0f : 1.0f);
    float fwdCap = std::max(0.0f, c.speedCap);
    float revCap = std::max(0.0f, c.reverseCap);
    if (u >= 0) {
        // A cap of zero is no drive at all, not a drive that just balances the rolling losses.
        if (drive > 0) drive = fwdCap <= 0 ? 0 : std::min(drive, std::max(0.0f, DriveToReach(fwdCap, drag + rollingGuess, u, m, c.dt)));
        // The smaller force wins: with dt 0.02 and capDecel 4, an excess under 0.08 m/s is removed
        // in one step, a larger one at 4 m/s^2.
        if (u > fwdCap) capBrake = std::min((u - fwdCap) * m / c.dt, m * f.capDecel);
    } else {
        if (drive < 0) drive = revCap <= 0 ? 0 : std::max(drive, std::min(0.0f, DriveToReach(-revCap, drag + rollingGuess, u, m, c.dt)));
        if (-u > revCap) capBrake = std::min((-u - revCap) * m / c.dt, m * f.capDecel);
    }

    float brake = std::clamp(c.brake, 0.0f, 1.0f) * f.brakeForce + std::max(0.0f, c.extraBrake);
    float cosD = std::cos(s.steerAngle);
    float sinD = std::sin(s.steerAngle);

    AxleInput front;
    front.load = frontLoad;
    front.grip = f.frontGrip;
    front.slideGrip = f.slideGrip;
    front.stiffness = f.corneringStiffness;
    // Yaw swings the front axle sideways, adding to the body's own slip; the rear axle, behind the
    // centre of mass, gets the opposite sign.
    float frontLat = s.lateralSpeed + toFront * s.yawRate;
    front.longSpeed = u * cosD + frontLat * sinD;
    front.latSpeed = -u * sinD + frontLat * cosD;
    front.brake = brake * f.brakeFront + capBrake * 0.5f;
    front.rolling = f.rollingResistance * frontLoad;
    front.abs = c.abs;
    front.absLimit = f.absLimit;
    front.massShare = m * frontShare;
    front.dt = c.dt;

    AxleInput rear = front;
    rear.load = rearLoad;
    rear.grip = f.rearGrip;
    rear.longSpeed = u;
    rear.latSpeed = s.lateralSpeed - toRear * s.yawRate;
    rear.drive = drive;
    rear.brake = brake * (1.0f - f.brakeFront) + capBrake * 0.5f;
    rear.parkBrake = std::clamp(c.handbrake, 0.0f, 1.0f) * f.handbrakeForce;
    rear.rolling = f.rollingResistance * rearLoad;
    rear.massShare = m * (1.0f - frontShare);

    out.front = SolveAxle(front);
    out.rear = SolveAxle(rear);

    float fxFront = out.front.longForce * cosD - out.front.latForce * sinD;
    float fyFront = out.front.longForce * sinD + out.front.latForce * cosD;
    out.fx = fxFront + out.rear.longForce + drag;
    out.fy = fyFront + out.rear.latForce;
    // A rightward force behind the centre of mass turns the nose left, hence the minus.
    out.mz = toFront * fyFront - toRear * out.rear.latForce;
    return out;
}

}  // namespace bus
