// FuelFields: what the scene builder binds and the scenarios read, write and call.
#include "economy/fuel_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace bus {

// Registers on BusSetting's builder, not on one for FuelFields, because the fuel fields are
// reached as BusSetting's own members. The entries go in by member name, odd spellings included,
// so a renamed member has to be changed here as well.
void FuelFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(fuelAmoutSelectionPanel) FIELD(amountTextSelect) FIELD(fuelPriceTextSelect)
        FIELD(fuelSlider) FIELD(fuelFillPanel) FIELD(amountText) FIELD(fuelPriceText)
        FIELD(okButtonFill) FIELD(lowFuelPanel) FIELD(fuelSliderFill) FIELD(fuelfillShowImage)
        FIELD(fuelAmount) FIELD(fillAmount) FIELD(fuelPoint);
    // These are operations of BusSetting, which works on the fields above; the two waits go in
    // through SEQ instead of OP.
    b
        OP(FuelSliderValueSet) OP(AmountCalculate) OP(FuelPayClick) OP(SkipForFuel) OP(FuelOK)
        OP(ResetfuelAmout) OP(SetFuelPoint) OP(LowFuelPanelActive) OP(PayEmergencyFuel)
        OP(WatchAdsFuel) OP(SkipFuel) OP(GiveEmergencyFuelReward) OP(EmergencyFuel)
        SEQ(FuelFillingWait) SEQ(WaitForFuelActive);
}

}  // namespace bus
