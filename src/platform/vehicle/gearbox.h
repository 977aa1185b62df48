// The gearbox as numbers: the ratio of each gear and the automatic gearbox's choice of gear.
#pragma once
#include <array>

namespace bus {

// Forward gears run 0 (first) to gearCount - 1 (at most kMaxGears); -1 is reverse. A forward gear
// takes its entry of `ratios` when that is above 0; otherwise the ratios step geometrically from
// firstRatio to topRatio, so a bus model may name only its gear count.
struct GearboxFigures {
    static constexpr int kMaxGears = 12;
    int gearCount = 6;
    std::array<float, kMaxGears> ratios{};
    float firstRatio = 5.2f;
    float topRatio = 1.0f;
    float reverseRatio = 5.0f;
    float finalDrive = 9.0f;
};

class Gearbox {
public:
    static int ClampGear(int gear, int gearCount);  // into -1 .. gearCount - 1
    // Ratio of the gear alone (reverse as a positive figure); out-of-range gears are clamped.
    static float Ratio(const GearboxFigures& g, int gear);
    // Engine rpm that a road speed gives in a gear (wheel radius in metres, speed in m/s).
    static float DrivelineRpm(const GearboxFigures& g, int gear, float speed, float wheelRadius);
    // The forward gear the automatic box wants at this driveline rpm: one up at or above
    // shiftUpRpm, one down at or below shiftDownRpm unless the lower gear would rev at or past
    // shiftUpRpm (that would hunt between the two). Reverse is never left by this choice.
    static int AutomaticGear(const GearboxFigures& g, int gear, float drivelineRpm, float shiftUpRpm,
                             float shiftDownRpm);
};

}  // namespace bus
