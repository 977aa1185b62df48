// BusSetting: the bus garage of the pause screen. The player browses the buses one at a time
// (selectedBusIndex is the one on display), reads its figures, buys it with money and selects an
// owned one; Resume then drives the selected bus ("SelectedBus"). Buying never selects. The
// garage's advertisement pays 500 money through the advertising façade.
//
// The driving screen's gearbox, cruise and eco controls follow the bus that will be driven, not
// the one on display: browsing past an automatic bus leaves the manual bus's shifter alone, and
// busSelection goes back to the selected bus's record on resume, so the bus set-up gives it its
// own figures.
#include <string>

#include "economy/bus_selection.h"
#include "frontend/rewarded_ad_request.h"
#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "state/stored_keys.h"

namespace bus {

namespace {

constexpr int kAdReward = 500;
constexpr const char* kMoneyGamePlay = "MoneyGamePlay";

void SetText(Text* t, std::string value) {
    if (t) t->text = std::move(value);
}

const char* YesNo(bool b) { return b ? keys::kYes : keys::kNo; }

}  // namespace

void BusSetting::UpdateSelectionText() {
    const int i = selectedBusIndex;
    GameObject* display = i >= 0 && i < static_cast<int>(BusesSelection.size()) ? BusesSelection[i] : nullptr;
    BusSelection* record = display ? display->GetComponent<BusSelection>() : nullptr;
    if (!record) {
        // Keep the last good record rather than leave the bus set-up without figures.
        engine().log().Write("UpdateSelectionText: no BusSelection for bus index " + std::to_string(i));
        return;
    }
    busSelection = record;
    const BusSelection& r = *record;
    SetText(enginePowerText, std::to_string(r.busPowerMax));
    SetText(maxSpeedText, std::to_string(r.busSpeedMax));
    SetText(totalGearText, std::to_string(r.totalGear));
    SetText(pessengerCapacityText, std::to_string(r.busPessengerCapcity));
    SetText(gearSystem, YesNo(r.isGearSystemAuto));
    SetText(ecoText, YesNo(r.isEco));
    SetText(criouseText, YesNo(r.isCrouse));
    SetText(autoLightText, YesNo(r.isAutoLights));
    SetText(absText, YesNo(r.isAbs));
    SetText(espText, YesNo(r.isEsp));
    for (std::size_t k = 0; k < busSelectionButton.size(); ++k)
        if (busSelectionButton[k] && k < r.uiSprite.size()) busSelectionButton[k]->sprite = r.uiSprite[k];

    if (i != StoredBusIndex()) return;  // on display only: the driving controls stay as they are
    VehicleInputSettings::Instance().automaticGear = r.isGearSystemAuto;
    Show(autoGearButton, r.isGearSystemAuto);
    Show(GrearButton, !r.isGearSystemAuto);
    Show(gearAutoButtons, r.isGearSystemAuto);
    if (r.isGearSystemAuto) StartSequence(&BusSetting::SceneActive);
    Show(ecoPanel, r.isEco);
    Show(CriuseButton, r.isCrouse);
}

void BusSetting::BusLocker() {
    const int i = selectedBusIndex;
    const bool owned = Store().ReadStringRef(keys::SelectedBusKey(i)) == keys::kUnlocked;
    Show(selectBus, owned);
    Show(buyBus, !owned);
    Show(lockIcon, !owned);
    const bool priced = i >= 0 && i < static_cast<int>(BusesPrice.size());
    SetText(priceText, owned ? std::string("Unlcoked") : std::to_string(priced ? BusesPrice[i] : 0));
    if (static_cast<int>(BusesSelection.size()) == i + 1) Show(nextSelection, false);
    if (i == 0) Show(previouse, false);
    UpdateSelectionText();
}

void BusSetting::NextBus() {
    const int i = selectedBusIndex;
    if (i < 0 || i + 1 >= static_cast<int>(BusesSelection.size())) return;
    Show(BusesSelection[i], false);
    selectedBusIndex = i + 1;
    Show(BusesSelection[i + 1], true);
    BusLocker();
    Show(previouse, true);
}

void BusSetting::PreviouseBus() {
    const int i = selectedBusIndex;
    if (i <= 0 || i >= static_cast<int>(BusesSelection.size())) return;
    Show(BusesSelection[i], false);
    selectedBusIndex = i - 1;
    Show(BusesSelection[i - 1], true);
    BusLocker();
    Show(nextSelection, true);
}

void BusSetting::SelectBus() {
    // The select button shows for owned buses only; the swap waits for Resume.
    Store().WriteInt(keys::kSelectedBus, selectedBusIndex);
}

void BusSetting::BuyBus() {
    const int i = selectedBusIndex;
    if (i < 0 || i >= static_cast<int>(BusesPrice.size())) return;
    KeyValueStore& store = Store();
    const int money = store.ReadInt(keys::kMoney);
    if (money < BusesPrice[i]) {
        Show(lowMoneyPanel, true);
        return;
    }
    store.WriteInt(keys::kMoney, money - BusesPrice[i]);
    store.WriteString(keys::SelectedBusKey(i), keys::kUnlocked);
    BusLocker();
    UpdateText();
}

void BusSetting::WatchAds() {
    Store().WriteString(keys::kRewardType, kMoneyGamePlay);
    RequestRewardedAd(*this);
}

void BusSetting::GiveReward() {
    KeyValueStore& store = Store();
    store.WriteInt(keys::kMoney, store.ReadInt(keys::kMoney) + kAdReward);
    UpdateText();
}

}  // namespace bus
