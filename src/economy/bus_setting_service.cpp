// BusSetting: maintenance requests, oil service, tyre change and wash.
//
// A fresh level makes at most one request (wash, else service, else tyres). Yes shows the
// station, no shows the pick-up stops. At the station the bus parks, the job is paid, its bar
// (or the wash water) runs and the bus drives on to the pick-up stops. Every way out of a
// request reaches the pick-up stops and scales the torque by "EnginePower" exactly once: the
// skips at a station show the stops too, and the wash, which scales the torque when it is
// offered, does not scale it again after washing.
#include <string>

#include "economy/payment.h"
#include "economy/wash_point.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/level_manager.h"
#include "level/level_store.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/message_catalogue.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
constexpr int kServicePrice = 1000;
constexpr int kTyrePrice = 5000;
constexpr int kWashPrice = 100;
constexpr float kBarStep = 0.01f;        // progress added per step
constexpr double kBarStepSeconds = 0.05;
constexpr double kWashedMessageSeconds = 3;

void Unfreeze(GameObject* bus) {
    if (Rigidbody* body = bus ? bus->GetComponent<Rigidbody>() : nullptr) body->SetFrozen(false);
}

LevelManager* Manager(const BusSetting& s, const char* wanting) {
    LevelManager* m = s.engine().FindFirstActive<LevelManager>();
    if (!m) s.engine().log().Write(std::string(wanting) + ": no active LevelManager");
    return m;
}

void ShowPickUps(const BusSetting& s, const char* wanting) {
    if (LevelManager* m = Manager(s, wanting)) m->ActivePickupPoint();
}

// The wash station whose payment panel is open: it holds the tag while the bus stands in it.
WashPoint* OpenWashPoint(const BusSetting& s) {
    GameObject* o = s.engine().FindWithTag("Wash Point");
    return o ? o->GetComponent<WashPoint>() : nullptr;
}

// One step of a progress bar; true when it is full. Without a bar the job is done at once.
bool BarStep(Image* bar) {
    if (!bar) return true;
    bar->SetFillAmount(bar->fillAmount() + kBarStep);
    return bar->fillAmount() >= 1.0f;
}

void PlayChime(BusSetting& s) {
    if (s.audioSource) s.audioSource->PlayOneShot(s.messageSound);
}
}  // namespace

// ---- Oil service ----

void BusSetting::BusServiceMsg() {
    PlayChime(*this);
    Show(requestOilChangePanel, true);
    Show(controls, false);
}

void BusSetting::OilChangeYes() {
    if (LevelManager* m = Manager(*this, "OilChangeYes")) m->ActiveOilChange();
    Show(requestOilChangePanel, false);
    Show(controls, true);
}

void BusSetting::OilChangeNo() {
    Show(requestOilChangePanel, false);
    ShowPickUps(*this, "OilChangeNo");
    StartSequence(&BusSetting::WaitInitialize);
    Show(controls, true);
}

void BusSetting::ServicePayClick() {
    if (!TakePayment(*this, kServicePrice)) return;
    Show(servicePayPanel, false);
    Show(servicePanel, true);
    if (serviceImage) serviceImage->SetFillAmount(0);
    StartSequence(&BusSetting::ServiceWait);
    UpdateText();
}

Sequence BusSetting::ServiceWait() {
    if (!BarStep(serviceImage)) {
        co_await Seconds(kBarStepSeconds);
        StartSequence(&BusSetting::ServiceWait);
        co_return;
    }
    Show(servicePanel, false);
    Unfreeze(Bus);
    Show(controls, true);
    BusService();
    UpdateText();
}

void BusSetting::BusService() {
    KeyValueStore& store = LevelStore(engine());
    store.WriteInt(keys::kBusDistance, 0);
    store.WriteInt(keys::kEnginePower, 100);
    ShowPickUps(*this, "BusService");
    StartSequence(&BusSetting::WaitInitialize);
    if (engineButton) engineButton->sprite = engineOff;
    if (busSettingHelper) busSettingHelper->EnginIconDeactive();
}

void BusSetting::SkipForService() {
    Show(servicePayPanel, false);
    Unfreeze(Bus);
    Show(controls, true);
    // Declined at the station: the level goes on with the worn engine, as after "no".
    ShowPickUps(*this, "SkipForService");
    StartSequence(&BusSetting::WaitInitialize);
}

// ---- Tyre change ----

void BusSetting::CheckTireChange() {
    PlayChime(*this);
    Show(requestTireChangePanel, true);
    Show(controls, false);
}

void BusSetting::TireChangeYes() {
    if (LevelManager* m = Manager(*this, "TireChangeYes")) m->ActiveTireChange();
    Show(controls, true);
    Show(requestTireChangePanel, false);
}

void BusSetting::TireChangeNo() {
    ShowPickUps(*this, "TireChangeNo");
    StartSequence(&BusSetting::WaitInitialize);
    Show(controls, true);
    Show(requestTireChangePanel, false);
}

void BusSetting::ChangeTireClick() {
    if (!TakePayment(*this, kTyrePrice)) return;
    Show(tireChangePay, false);
    Show(tireChangePanel, true);
    if (tireChangeImage) tireChangeImage->SetFillAmount(0);
    StartSequence(&BusSetting::ChangeTireWait);
    UpdateText();
}

Sequence BusSetting::ChangeTireWait() {
    if (!BarStep(tireChangeImage)) {
        co_await Seconds(kBarStepSeconds);
        StartSequence(&BusSetting::ChangeTireWait);
        co_return;
    }
    Show(tireChangePanel, false);
    Unfreeze(Bus);
    Show(controls, true);
    ChangeTire();
    UpdateText();
}

void BusSetting::ChangeTire() {
    LevelStore(engine()).WriteInt(keys::kTireDistance, 0);
    ShowPickUps(*this, "ChangeTire");
    StartSequence(&BusSetting::WaitInitialize);
}

void BusSetting::SkipForTireChange() {
    Show(tireChangePay, false);
    Unfreeze(Bus);
    Show(controls, true);
    ShowPickUps(*this, "SkipForTireChange");
    StartSequence(&BusSetting::WaitInitialize);
}

// ---- Wash ----

void BusSetting::WashMsg() {
    // The torque is scaled here, once, whatever the answer.
    StartSequence(&BusSetting::WaitInitialize);
    Show(ticketPanel, false);
    Show(controls, false);
    Show(washRequestPanel, true);
}

void BusSetting::WashYes() {
    Show(washRequestPanel, false);
    if (LevelManager* m = Manager(*this, "WashYes")) m->AtiveWashPoint();
    Show(controls, true);
}

void BusSetting::WashNo() {
    Show(washRequestPanel, false);
    ShowPickUps(*this, "WashNo");
    Show(controls, true);
}

void BusSetting::PayForBusWash() {
    if (!TakePayment(*this, kWashPrice)) return;
    Show(washPanel, false);
    if (WashPoint* point = OpenWashPoint(*this))
        point->WashStart();
    else
        engine().log().Write("PayForBusWash: no active Wash Point");
    UpdateText();
}

void BusSetting::BusWashed() {
    if (msgTextFine)
        if (auto text = Localise(messages::kBusWashedDriveToParkingLot, LevelStore(engine()).ReadStringRef(keys::kLanguage)))
            msgTextFine->text = *text;
    Show(controls, true);
    StartSequence(&BusSetting::FineTextShow);
    StartSequence(&BusSetting::WashedEnd);
    isWashAble = false;
}

Sequence BusSetting::WashedEnd() {
    co_await Seconds(kWashedMessageSeconds);
    ShowPickUps(*this, "WashedEnd");
}

void BusSetting::SkipForWash() {
    if (WashPoint* point = OpenWashPoint(*this)) point->Skip();
    Show(controls, true);
    Show(washPanel, false);
    Unfreeze(Bus);
    ShowPickUps(*this, "SkipForWash");
}

}  // namespace bus
