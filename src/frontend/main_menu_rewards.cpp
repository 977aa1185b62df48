// The menu's rewarded advertisement: asking for it, and paying it when the façade says so.
#include <string>

#include "frontend/main_menu.h"
#include "frontend/rewarded_ad_request.h"
#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

void MainMenu::WatchAdGetCoins() {
    LevelStore(engine()).WriteString(keys::kRewardType, "MoneyMainMenu");
    RequestRewardedAd(*this);
}

void MainMenu::GiveReward() {
    KeyValueStore& store = LevelStore(engine());
    store.WriteInt(keys::kMoney, store.ReadInt(keys::kMoney) + kRewardMoney);
    StartSequence(&MainMenu::CongrateMessage);
    UpdateText();
    if (WatchAdsPanel) WatchAdsPanel->SetActive(false);
}

// A second reward within the wait shows the panel again and hides it on its own; the first
// copy hides it on time either way.
Sequence MainMenu::CongrateMessage() {
    if (CongratesPanel) CongratesPanel->SetActive(true);
    co_await Seconds(kCongratsSeconds);
    if (CongratesPanel) CongratesPanel->SetActive(false);
}

}  // namespace bus
