// BusSetting: fuel points, filling and emergency fuel.
//
// A fuel point opens the amount panel with the slider running from the tank level (its minimum,
// so the amount is never negative) to the capacity. Paying takes the whole price first, then the
// tank fills one unit every 0.05 s of game time and OK puts the units in and frees the bus; the
// point comes back 10 s later. A nearly full tank gets the filling panel with its message and
// the OK button at once, for an amount of 0, so the bus is never left parked with no way on.
// An empty tank stops the game behind the low-fuel panel until emergency fuel is paid for.
#include <string>

#include "economy/payment.h"
#include "frontend/rewarded_ad_request.h"
#include "level/bus_setting.h"
#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
constexpr double kUnitSeconds = 0.05;       // one unit flows in this long
constexpr double kPointBackSeconds = 10;    // the fuel point shows again this long after OK
constexpr int kEmergencyUnits = 50;
constexpr int kEmergencyPrice = 100;

void SetNumber(Text* t, int value) {
    if (t) t->text = std::to_string(value);
}

void Unfreeze(GameObject* bus) {
    if (Rigidbody* body = bus ? bus->GetComponent<Rigidbody>() : nullptr) body->SetFrozen(false);
}
}  // namespace

void BusSetting::FuelSliderValueSet() {
    if (!fuelSlider || !controllerV3) return;
    fuelSlider->SetMinValue(0);  // so the value below is never cut by an older minimum
    fuelSlider->SetMaxValue(controllerV3->fuelCapacity);
    fuelSlider->SetValue(controllerV3->fuelLevel);
    // Below the tank level the amount would be negative: a refund that never finishes filling.
    fuelSlider->SetMinValue(controllerV3->fuelLevel);
    engine().log().Write("Full value " + std::to_string(fuelSlider->maxValue()) + "tank value");
}

void BusSetting::AmountCalculate() {
    if (!fuelSlider || !controllerV3) return;
    const float units = fuelSlider->value() - controllerV3->fuelLevel;
    fuelAmount = units > 0 ? static_cast<int>(units) : 0;
    SetNumber(amountTextSelect, fuelAmount);
    SetNumber(fuelPriceTextSelect, FuelPrice(fuelAmount));
}

void BusSetting::FuelPayClick() {
    if (fuelAmount < 0) fuelAmount = 0;
    if (!TakePayment(*this, FuelPrice(fuelAmount))) return;
    Show(fuelAmoutSelectionPanel, false);
    Show(okButtonFill, false);  // a fill shows OK only when its last unit is in
    Show(fuelFillPanel, true);
    fillAmount = 0;
    if (fuelfillShowImage) fuelfillShowImage->SetFillAmount(0);
    StartSequence(&BusSetting::FuelFillingWait);
    UpdateText();
}

Sequence BusSetting::FuelFillingWait() {
    co_await Seconds(kUnitSeconds);
    if (fillAmount >= fuelAmount) {
        Show(okButtonFill, true);
        co_return;
    }
    ++fillAmount;
    SetNumber(amountText, fillAmount);
    SetNumber(fuelPriceText, FuelPrice(fillAmount));
    if (fuelfillShowImage) fuelfillShowImage->SetFillAmount(static_cast<float>(fillAmount) / static_cast<float>(fuelAmount));
    StartSequence(&BusSetting::FuelFillingWait);
}

void BusSetting::FuelOK() {
    if (controllerV3) controllerV3->fuelLevel += static_cast<float>(fuelAmount);
    Show(fuelFillPanel, false);
    Show(okButtonFill, false);
    Unfreeze(Bus);
    Show(controls, true);
    StartSequence(&BusSetting::WaitForFuelActive);
}

Sequence BusSetting::WaitForFuelActive() {
    co_await Seconds(kPointBackSeconds);
    Show(fuelPoint, true);
}

void BusSetting::SkipForFuel() {
    Show(fuelAmoutSelectionPanel, false);
    Unfreeze(Bus);
    Show(controls, true);
    // The point was hidden when the bus parked; it comes back as after a fill.
    StartSequence(&BusSetting::WaitForFuelActive);
}

void BusSetting::ResetfuelAmout() {
    fuelAmount = 1;
    fillAmount = 0;
    if (amountText) amountText->text = "0";
    if (fuelPriceText) fuelPriceText->text = "0";
}

void BusSetting::SetFuelPoint(GameObject* fuelpoint) { fuelPoint = fuelpoint; }

void BusSetting::LowFuelPanelActive() {
    Show(lowFuelPanel, true);
    engine().time().timeScale = 0;
}

void BusSetting::PayEmergencyFuel() {
    if (!TakePayment(*this, kEmergencyPrice)) return;
    UpdateText();
    EmergencyFuel();
}

void BusSetting::WatchAdsFuel() {
    LevelStore(engine()).WriteString(keys::kRewardType, "FuelReward");
    RequestRewardedAd(*this);
}

void BusSetting::SkipFuel() {
    Show(lowFuelPanel, false);  // an empty tank brings it back at the next physics step
    engine().time().timeScale = 1;
}

void BusSetting::GiveEmergencyFuelReward() { EmergencyFuel(); }

void BusSetting::EmergencyFuel() {
    // The vehicle's next fuel step cuts anything above the capacity back.
    if (controllerV3) controllerV3->fuelLevel += static_cast<float>(kEmergencyUnits);
    Show(lowFuelPanel, false);  // left open, a second press would take another 100
    StartSequence(&BusSetting::waitForSwitchEngineMsg);
    engine().time().timeScale = 1;
}

}  // namespace bus
