/*
 * Adds frame time to a timer the caller owns; a frame that fails a condition leaves the total
 * alone.
 */
#include "platform/vehicle/overturn_watch.h"

#include "platform/core/math.h"

namespace bus {

bool OverturnWatch::Overturned(float rollDeg) {
    float r = WrapDegrees(rollDeg);
    return r > kMinRoll && r < kMaxRoll;
}

bool OverturnWatch::Update(float& timer, float rollDeg, float speedKmh, bool frozen, bool autoReset,
                           float frameSeconds) {
    // The negated comparison makes a NaN speed fail too.
    if (!(speedKmh < kMaxSpeedKmh) || frozen || !autoReset || !Overturned(rollDeg)) return false;
    timer += frameSeconds;
    return timer > kReportAfter;
}

}  // namespace bus
