// BusSetting: red-light fines, toll plazas and switching the traffic on.
#include "level/bus_setting.h"
#include "level/level_store.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "rules/toot_plaza_trigger.h"
#include "state/message_catalogue.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
// Takes money from the stored purse for red lights and tolls, and shows the panels that go with
// each. A fine is taken at once and its message is shown by a timed sequence. A toll waits: the
// plaza is remembered when its panel opens, and it gives way only once the payment has gone
// through.
constexpr int kRedLightFine = 100;
constexpr int kToll = 50;  // the toll needs more than this in the purse
}  // namespace

void BusSetting::TrafficLightFine() {
    KeyValueStore& store = LevelStore(engine());
    store.WriteInt(keys::kMoney, store.ReadInt(keys::kMoney) - kRedLightFine);
    if (msgTextFine)
        if (auto text = Localise(messages::kRedLightFine, store.ReadStringRef(keys::kLanguage))) msgTextFine->text = *text;
    StartSequence(&BusSetting::FineTextShow);
    UpdateText();
}

Sequence BusSetting::FineTextShow() {
    if (audioSource) audioSource->PlayOneShot(messageSound);
    Show(msgPanelFine, true);
    co_await Seconds(3);
    Show(msgPanelFine, false);
}

void BusSetting::ActiveTollPlaza(TootPlazaTrigger* tootPlaza) {
    Show(tollPlazaPanel, true);
    plazaTrigger = tootPlaza;
}

void BusSetting::TollPay() {
    KeyValueStore& store = LevelStore(engine());
    const int money = store.ReadInt(keys::kMoney);
    // A purse of exactly 50 is refused, while 51 pays and keeps 1. The refusal returns before the
    // purse, the toll panel or the remembered plaza is touched.
    if (money <= kToll) {
        Show(lowMoneyPanel, true);
        return;
    }
    store.WriteInt(keys::kMoney, money - kToll);
    Show(tollPlazaPanel, false);
    if (plazaTrigger) plazaTrigger->GiveWay();
    UpdateText();
}

void BusSetting::ActiveTrafficController() { Show(trafficController, true); }

}  // namespace bus
