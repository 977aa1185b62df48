/*
 * Builds unit quaternions from angles in degrees and reads the angles back, with EulerAngles
 * taking its heading from Yaw.
 */
#include "platform/core/math.h"

namespace bus {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 a = axis.Normalized();
    // Quaternions hold half the angle: 90 degrees about y gives w and y of about 0.707.
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {std::cos(h), a.x * s, a.y * s, a.z * s};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    return (AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1}))
        .Normalized();
}

// Inverse of Euler(): q = Ry * Rx * Rz. At the gimbal lock the roll folds into the heading.
namespace {
// True within about 0.26 degrees of straight up or down. Testing it first also keeps a sine
// rounded past 1 away from asin, which would return NaN.
bool GimbalLocked(float sinX) { return std::fabs(sinX) >= 0.99999f; }
}  // namespace

Vec3 Quat::EulerAngles() const {
    const float sinX = 2.0f * (w * x - y * z);
    float ex;
    float ez;
    if (GimbalLocked(sinX)) {
        ex = std::copysign(kPi / 2, sinX);
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {WrapDegrees(ex * kRad2Deg), Yaw(), WrapDegrees(ez * kRad2Deg)};
}

float Quat::Yaw() const {
    const float sinX = 2.0f * (w * x - y * z);
    // Near the lock both arguments of the usual formula approach zero, so the heading is read from
    // other terms.
    const float ey = GimbalLocked(sinX) ? std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z))
                                        : std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    return WrapDegrees(ey * kRad2Deg);
}

}  // namespace bus
