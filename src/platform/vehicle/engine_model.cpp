#include "platform/vehicle/engine_model.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bus {

namespace {
// Torque share over the rev range, as a fraction of the limiter speed so that an engine
// with another limiter keeps the curve's shape: weak at idle, flat in the middle, falling off.
struct CurvePoint {
    float at;     // rpm / maxRpm
    float share;  // torque / peak torque
};
constexpr std::array<CurvePoint, 6> kCurve{{
    {0.00f, 0.50f}, {0.12f, 0.62f}, {0.30f, 0.86f}, {0.50f, 1.00f}, {0.70f, 0.97f}, {1.00f, 0.72f},
}};
}  // namespace

float EngineModel::TorqueFactor(float rpm) const {
    if (rpm >= maxRpm || maxRpm <= 0) return 0;
    float at = std::max(0.0f, rpm) / maxRpm;
    for (std::size_t i = 1; i < kCurve.size(); ++i) {
        if (at <= kCurve[i].at) {
            const CurvePoint& lo = kCurve[i - 1];
            const CurvePoint& hi = kCurve[i];
            float t = (at - lo.at) / (hi.at - lo.at);
            return lo.share + (hi.share - lo.share) * t;
        }
    }
    return kCurve.back().share;
}

float EngineModel::CoupledRpm(float drivelineRpm, float throttle) const {
    float pedal = std::clamp(throttle, 0.0f, 1.0f);
    float clutchFloor = idleRpm + (clutchRpm - idleRpm) * pedal;
    return std::min(std::max(std::fabs(drivelineRpm), clutchFloor), maxRpm);
}

float EngineModel::FreeRpm(float rpm, float throttle, float dt) const {
    float pedal = std::clamp(throttle, 0.0f, 1.0f);
    float target = idleRpm + (maxRpm * 0.9f - idleRpm) * pedal;
    float step = freeRevRate * dt;
    if (rpm < target) return std::min(rpm + step, target);
    return std::max(rpm - step, target);
}

}  // namespace bus
