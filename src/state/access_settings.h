// The player's accessibility choices: text size, a colour-blind-safe palette, hold or toggle for
// the pedal keys and whether the keyboard steering returns to the centre. Stored in the save;
// Current() is the copy the builders, renderers and input read, so a change shows at once where
// it is drawn each frame (text size: from the next screen built).
#pragma once

namespace bus {

class KeyValueStore;

namespace keys {
inline constexpr const char* kTextScale = "TextScale";        // 100, 125 or 150 (per cent)
inline constexpr const char* kSafePalette = "SafePalette";    // "Yes": colour-blind-safe colours
inline constexpr const char* kThrottleToggle = "ThrottleToggle";  // "Yes": a tap latches the throttle
inline constexpr const char* kBrakeToggle = "BrakeToggle";
inline constexpr const char* kSteerHold = "SteerHold";        // "Yes": the wheel stays where the keys left it
}  // namespace keys

struct AccessSettings {
    static constexpr int kScales[] = {100, 125, 150};

    int textScalePercent = 100;
    bool safePalette = false;
    bool throttleToggle = false;
    bool brakeToggle = false;
    bool steerReturn = true;

    float textScale() const { return static_cast<float>(textScalePercent) / 100.0f; }

    // A stored scale other than the three reads as 100 %.
    static AccessSettings Load(const KeyValueStore& store);
    void Save(KeyValueStore& store) const;

    static AccessSettings& Current();
};

}  // namespace bus
