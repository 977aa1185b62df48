/*
 * Moves the accessibility choices between the struct and the key-value store, flags as kYes or kNo
 * and the text scale as a number. Load and Save use the same keys and leave Current() alone.
 */
#include "state/access_settings.h"

#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
bool Yes(const KeyValueStore& store, const char* key) { return store.ReadStringRef(key) == keys::kYes; }
const char* YesNo(bool v) { return v ? keys::kYes : keys::kNo; }
}  // namespace

AccessSettings AccessSettings::Load(const KeyValueStore& store) {
    AccessSettings s;
    const int scale = store.ReadInt(keys::kTextScale);
    // A stored 120 matches nothing here, so the default of 100 stays.
    for (int allowed : kScales)
        if (scale == allowed) s.textScalePercent = scale;
    s.safePalette = Yes(store, keys::kSafePalette);
    s.throttleToggle = Yes(store, keys::kThrottleToggle);
    s.brakeToggle = Yes(store, keys::kBrakeToggle);
    // Stored the other way round: only kYes under kSteerHold turns the return to centre off.
    s.steerReturn = !Yes(store, keys::kSteerHold);
    return s;
}

void AccessSettings::Save(KeyValueStore& store) const {
    store.WriteInt(keys::kTextScale, textScalePercent);
    store.WriteString(keys::kSafePalette, YesNo(safePalette));
    store.WriteString(keys::kThrottleToggle, YesNo(throttleToggle));
    store.WriteString(keys::kBrakeToggle, YesNo(brakeToggle));
    store.WriteString(keys::kSteerHold, YesNo(!steerReturn));
}

AccessSettings& AccessSettings::Current() {
    static AccessSettings current;
    return current;
}

}  // namespace bus
