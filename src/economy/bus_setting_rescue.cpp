// BusSetting: rescue to the last save point and the upright reset, each for 100 money or a
// rewarded advertisement.
//
// A rescue puts the bus at the last save point this level has passed, upright and facing along
// the stored heading. Before the level has passed one (and when it was not resumed from one) the
// stored pose belongs to an earlier level or to no level at all, so the bus goes back to this
// level's start instead. The reset stands the bus up where it lies, keeps its heading and drops
// it from 3 units up.
#include "economy/payment.h"
#include "frontend/rewarded_ad_request.h"
#include "level/bus_setting.h"
#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/key_value_store.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
constexpr int kRescuePrice = 100;
constexpr int kResetPrice = 100;

Rigidbody* BodyOf(GameObject* o) { return o ? o->GetComponent<Rigidbody>() : nullptr; }
}  // namespace

void BusSetting::RememberRescuePose() {
    KeyValueStore& store = LevelStore(engine());
    savedPoseAtStart = {store.ReadFloat(keys::kX), store.ReadFloat(keys::kY), store.ReadFloat(keys::kZ)};
    savedHeadingAtStart = store.ReadFloat(keys::kYR);
    resumedLevel = store.ReadStringRef(keys::kSave) == keys::kYes;
}

void BusSetting::RescuePanelActive() {
    engine().log().Write("Rescue");
    if (Rigidbody* body = BodyOf(Bus)) body->SetFrozen(true);
    Show(rescuePanel, true);
}

void BusSetting::RescueBusWithMoney() {
    if (!TakePayment(*this, kRescuePrice)) return;
    RescueBus();
    UpdateText();
}

void BusSetting::RescueWatchAD() {
    LevelStore(engine()).WriteString(keys::kRewardType, "RescueReward");
    RequestRewardedAd(*this);
}

void BusSetting::GiveRescureReward() { RescueBus(); }

void BusSetting::RescueBus() {
    Show(rescuePanel, false);
    if (!Bus) return;
    KeyValueStore& store = LevelStore(engine());
    Vec3 at{store.ReadFloat(keys::kX), store.ReadFloat(keys::kY), store.ReadFloat(keys::kZ)};
    float heading = store.ReadFloat(keys::kYR);
    const bool savedHere = resumedLevel || store.ReadStringRef(keys::kSave) == keys::kYes ||
                           at.x != savedPoseAtStart.x || at.y != savedPoseAtStart.y || at.z != savedPoseAtStart.z ||
                           heading != savedHeadingAtStart;
    if (!savedHere) {
        const int level = StoredLevelIndex();
        if (level < static_cast<int>(startPosition.size()) && startPosition[level]) {
            at = startPosition[level]->position();
            heading = startPosition[level]->heading();
        }
    }
    Rigidbody* body = BodyOf(Bus);
    if (body) {
        body->Teleport(at, heading);
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity(0);
    } else {
        Bus->SetPosition(at);
    }
    Bus->SetRotation(Quat::Euler(0, heading, 0));  // upright, whatever the attitude at the crash
    if (body) body->SetFrozen(false);
}

void BusSetting::ResetActive() {
    Show(ResetPanel, true);
    engine().time().timeScale = 0;
}

void BusSetting::ResetBusWithMoney() {
    if (!TakePayment(*this, kResetPrice)) return;
    ResetBus();
    UpdateText();
}

void BusSetting::ResetWatchAd() {
    LevelStore(engine()).WriteString(keys::kRewardType, "ResetReward");
    RequestRewardedAd(*this);
}

void BusSetting::GiveResetReward() { ResetBus(); }

void BusSetting::ResetBus() {
    engine().time().timeScale = 1;
    if (controllerV3) controllerV3->ResetUpright();
    Show(ResetPanel, false);
}

}  // namespace bus
