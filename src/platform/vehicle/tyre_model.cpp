#include "platform/vehicle/tyre_model.h"

#include <algorithm>
#include <cmath>

namespace bus {

namespace {
constexpr float kStandstill = 0.05f;   // m/s: below this the patch counts as standing
constexpr float kLockSpeed = 0.3f;     // m/s: a brake cannot lock a wheel that is not rolling
constexpr float kSlipFloor = 1.0f;     // m/s: slip angles are taken against at least this speed

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

// The force that brings velocity v of mass m to rest within dt, no more.
float StopForce(float v, float m, float dt) { return -v * m / dt; }

float ClampToStop(float force, float v, float m, float dt) {
    float limit = std::fabs(v) * m / dt;
    return std::clamp(force, -limit, limit);
}
}  // namespace

AxleOutput SolveAxle(const AxleInput& in) {
    AxleOutput out;
    float muN = std::max(0.0f, in.grip * in.load);
    out.slipAngle = std::atan2(in.latSpeed, std::max(std::fabs(in.longSpeed), kSlipFloor));

    float brake = std::max(0.0f, in.brake);
    bool rolling = std::fabs(in.longSpeed) > kLockSpeed;
    out.locked = rolling && ((!in.abs && brake > muN) || in.parkBrake > muN);
    if (in.abs) brake = std::min(brake, in.absLimit * muN);

    if (out.locked) {
        float slide = in.slideGrip * muN;
        float speed = std::hypot(in.longSpeed, in.latSpeed);
        if (speed > 1e-4f) {
            out.longForce = ClampToStop(-slide * in.longSpeed / speed, in.longSpeed, in.massShare, in.dt);
            out.latForce = ClampToStop(-slide * in.latSpeed / speed, in.latSpeed, in.massShare, in.dt);
        }
        return out;
    }

    // Longitudinal: drive against everything that resists rolling.
    float resist = brake + std::max(0.0f, in.parkBrake) + std::max(0.0f, in.rolling);
    float lon;
    if (std::fabs(in.longSpeed) < kStandstill) {
        if (resist >= std::fabs(in.drive))
            // The brakes hold it, but no harder than they grip: an undriven axle that only rolls
            // must not anchor the bus the other axle pushes.
            lon = std::clamp(StopForce(in.longSpeed, in.massShare, in.dt), -resist, resist);
        else
            lon = in.drive - Sign(in.drive) * resist;
    } else {
        lon = in.drive - Sign(in.longSpeed) * resist;
        float next = in.longSpeed + lon / in.massShare * in.dt;
        if (next * in.longSpeed < 0 && resist > std::fabs(in.drive))
            lon = StopForce(in.longSpeed, in.massShare, in.dt);  // brakes stop, they do not reverse
    }
    lon = std::clamp(lon, -muN, muN);  // wheelspin or brake saturation
    out.longForce = lon;

    // Lateral: what the friction circle leaves, saturating with the slip angle.
    float avail = std::sqrt(std::max(0.0f, muN * muN - lon * lon));
    if (avail > 1e-3f) {
        float lat = -avail * std::tanh(in.stiffness * in.load * out.slipAngle / avail);
        out.latForce = ClampToStop(lat, in.latSpeed, in.massShare, in.dt);
    }
    return out;
}

}  // namespace bus
