// BusSetting: level completion, the results, restart, home, next city, pause and resume. The
// completion feature builds here; until then each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::LevelComplete() { LogRequested(*this, "LevelComplete"); }
void BusSetting::Restart() { LogRequested(*this, "Restart"); }
void BusSetting::Home() { LogRequested(*this, "Home"); }
void BusSetting::Next() { LogRequested(*this, "Next"); }
void BusSetting::Pause() { LogRequested(*this, "Pause"); }
void BusSetting::Resume() { LogRequested(*this, "Resume"); }
void BusSetting::SelectLevel(int) { LogRequested(*this, "SelectLevel"); }
void BusSetting::ActiveNextLevelPanel() { LogRequested(*this, "ActiveNextLevelPanel"); }

Sequence BusSetting::LevelCompleteCount() {
    LogRequested(*this, "LevelCompleteCount");
    co_return;
}

}  // namespace bus
