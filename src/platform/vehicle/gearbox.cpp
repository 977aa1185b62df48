/*
 * Converts road speed to engine rpm through the gear ratios and picks the automatic gear. No state
 * is kept: each result comes from the figures passed in, with the gear clamped before its ratio is
 * looked up.
 */
#include "platform/vehicle/gearbox.h"

#include <algorithm>
#include <cmath>

namespace bus {

int Gearbox::ClampGear(int gear, int gearCount) {
    return std::clamp(gear, -1, std::clamp(gearCount, 1, GearboxFigures::kMaxGears) - 1);
}

float Gearbox::Ratio(const GearboxFigures& g, int gear) {
    int count = std::clamp(g.gearCount, 1, GearboxFigures::kMaxGears);
    gear = ClampGear(gear, count);
    if (gear < 0) return g.reverseRatio;
    if (g.ratios[gear] > 0) return g.ratios[gear];
    // A single gear would make the division below 0 / 0.
    if (count == 1) return g.firstRatio;
    float t = static_cast<float>(gear) / static_cast<float>(count - 1);
    // With 6 gears from 5.2 to 1.0, gear 2 has t = 0.4 and a ratio of about 2.69.
    return g.firstRatio * std::pow(g.topRatio / g.firstRatio, t);
}

float Gearbox::DrivelineRpm(const GearboxFigures& g, int gear, float speed, float wheelRadius) {
    if (wheelRadius <= 0) return 0;
    float wheelRpm = std::fabs(speed) / wheelRadius * (60.0f / (2.0f * 3.14159265f));
    return wheelRpm * Ratio(g, gear) * g.finalDrive;
}

int Gearbox::AutomaticGear(const GearboxFigures& g, int gear, float drivelineRpm, float shiftUpRpm,
                           float shiftDownRpm) {
    int count = std::clamp(g.gearCount, 1, GearboxFigures::kMaxGears);
    gear = ClampGear(gear, count);
    if (gear < 0) return gear;
    if (drivelineRpm >= shiftUpRpm && gear < count - 1) return gear + 1;
    if (drivelineRpm <= shiftDownRpm && gear > 0) {
        // Same road speed, one gear lower: a ratio step of 1.39 turns 3500 rpm into about 4870.
        float lowerRpm = drivelineRpm * Ratio(g, gear - 1) / Ratio(g, gear);
        if (lowerRpm < shiftUpRpm) return gear - 1;
    }
    return gear;
}

}  // namespace bus
