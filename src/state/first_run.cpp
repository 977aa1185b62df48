/*
 * Fills a fresh save with its starting values, using the kFirstTimePlay entry as the mark that
 * this was done, so later calls leave the player's own values alone.
 */
#include "state/first_run.h"

#include "platform/core/system.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

bool FirstRunSetup(KeyValueStore& store, const SystemInfo& system) {
    if (store.ReadStringRef(keys::kFirstTimePlay) == keys::kTrue) return false;
    store.WriteString(keys::kFirstTimePlay, keys::kTrue);
    store.WriteInt(keys::kMoney, 1000);
    store.WriteInt(keys::kEnginePower, 100);
    store.WriteInt(keys::kSelectedBus, 0);
    store.WriteString(keys::kLanguage, "English");
    store.WriteString(keys::kDriveMode, "Normal");
    store.WriteString(keys::kSound, keys::kOn);
    // 6144 MB still gets low quality; 6145 gets high.
    store.WriteString(keys::kQuality, system.DeviceMemoryMb() <= kLowQualityMemoryMb ? keys::kLow : keys::kHigh);
    return true;
}

}  // namespace bus
