// BusSetting: passenger happiness: the brake meter, losses and gains. The happiness feature builds
// here; until then each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::HappLevel() { LogRequested(*this, "HappLevel"); }
void BusSetting::HappyLevelDetect() { LogRequested(*this, "HappyLevelDetect"); }
void BusSetting::HapplyLevelDetectWithAC() { LogRequested(*this, "HapplyLevelDetectWithAC"); }
void BusSetting::HapplyLevelDetectWithHeeter() { LogRequested(*this, "HapplyLevelDetectWithHeeter"); }

Sequence BusSetting::HappyLevelWait() {
    LogRequested(*this, "HappyLevelWait");
    co_return;
}

Sequence BusSetting::HappyLevelUp() {
    LogRequested(*this, "HappyLevelUp");
    co_return;
}

Sequence BusSetting::TimeToDetect() {
    LogRequested(*this, "TimeToDetect");
    co_return;
}

}  // namespace bus
