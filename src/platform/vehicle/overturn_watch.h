// Times how long a bus has lain overturned at walking pace, and says when to offer the reset.
//
// A bus counts as overturned while its roll, as an angle from 0 to 360 degrees, lies strictly
// between 60 and 300. The frame time adds up only while it is also slower than 5 km/h, not frozen,
// and the automatic reset is on; the total is kept across separate spells (a bus that rights
// itself keeps its time) and is cleared only by the upright reset. Past 3 seconds every counted
// frame asks for the reset offer again.
#pragma once

namespace bus {

struct OverturnWatch {
    static constexpr float kMinRoll = 60.0f;      // degrees, exclusive
    static constexpr float kMaxRoll = 300.0f;     // degrees, exclusive
    static constexpr float kMaxSpeedKmh = 5.0f;   // exclusive
    static constexpr float kReportAfter = 3.0f;   // seconds, exclusive

    static bool Overturned(float rollDeg);  // any angle, wrapped into 0..360 first
    // Adds frameSeconds to timer when the bus counts as lying; true when the reset offer is due.
    static bool Update(float& timer, float rollDeg, float speedKmh, bool frozen, bool autoReset,
                       float frameSeconds);
};

}  // namespace bus
