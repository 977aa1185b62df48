// BusSetting: the limit in force announced, the end of a zone, and speed camera fines.
#include <string>

#include "level/bus_setting.h"
#include "level/level_store.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/message_catalogue.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
// Announces a speed limit and its end, and fines a bus found over the limit when the check is
// called. The limit label keeps its text, while the message panel is shared by all three events
// and closed by a sequence two or three seconds later. Wording is looked up in the stored language
// each time.
constexpr int kOverSpeedFine = 100;

std::string_view Language(Engine& e) { return LevelStore(e).ReadStringRef(keys::kLanguage); }

// An unbound label is skipped, and a message with no text for the language leaves the label's old
// words in place.
void Put(Engine& e, Text* label, const CatalogueMessage& m) {
    if (!label) return;
    if (auto text = Localise(m, Language(e))) label->text = *text;
}

void Put(Engine& e, Text* label, const CatalogueNumberedMessage& m, int number) {
    if (label) LocaliseInto(label->text, m, number, Language(e));
}
}  // namespace

// speedLimit must already hold the new limit here, as both the lasting label and the announcement
// read it.
void BusSetting::StartSpeedLimit() {
    StartSequence(&BusSetting::SetSpeedLimit);
    Put(engine(), speedLimitText, messages::kSpeedLimit, speedLimit);
}

Sequence BusSetting::SetSpeedLimit() {
    Put(engine(), msgTextSpeedLimit, messages::kSpeedLimitIs, speedLimit);
    if (audioSource) audioSource->PlayOneShot(messageSound);
    Show(msgPannelSpeedLimit, true);
    co_await Seconds(3);
    Show(msgPannelSpeedLimit, false);
}

void BusSetting::EndSpeedLimit() {
    Put(engine(), speedLimitText, messages::kSpeedLimitEnd);
    StartSequence(&BusSetting::SpeedLimitEnd);
}

Sequence BusSetting::SpeedLimitEnd() {
    Put(engine(), msgTextSpeedLimit, messages::kSpeedLimitEnd);
    if (audioSource) audioSource->PlayOneShot(messageSound);
    Show(msgPannelSpeedLimit, true);
    co_await Seconds(2);
    Show(msgPannelSpeedLimit, false);
}

void BusSetting::CheckOverSpeed() {
    engine().log().Write(std::to_string(speedLimit));
    const float speed = controllerV3 ? controllerV3->speedKmh : 0.0f;
    // The speed must be strictly above the limit: at a limit of 50, 50 passes and 51 is fined.
    // Without a controller the speed counts as 0, and the negated test also lets a speed that is
    // not a number pass.
    if (!(speed > static_cast<float>(speedLimit))) return;
    Show(msgPannelSpeedLimit, true);
    Put(engine(), msgTextSpeedLimit, messages::kOverSpeedFine);
    if (audioSource) audioSource->PlayOneShot(messageSound);
    StartSequence(&BusSetting::EndSpeed);
    KeyValueStore& store = LevelStore(engine());
    store.WriteInt(keys::kMoney, store.ReadInt(keys::kMoney) - kOverSpeedFine);
    engine().log().Write("OverSpeed");
    UpdateText();  // the money label shows the fine at once, as the red-light fine does
}

Sequence BusSetting::EndSpeed() {
    co_await Seconds(3);
    Show(msgPannelSpeedLimit, false);
}

}  // namespace bus
