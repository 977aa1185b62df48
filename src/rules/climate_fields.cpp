// ClimateFields: what the scene builder binds and the scenarios read, write and call.
#include "rules/climate_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace bus {

// Registers the climate state, widgets and sprites with the class builder, then the operations:
// the two button clicks as plain calls, and the four coroutines, which wait for game time between
// their steps, as sequences.
void ClimateFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(isAcActive) FIELD(isHeaterActive) FIELD(outerTemprature) FIELD(interTemprature)
        FIELD(acButton) FIELD(heaterButton) FIELD(inerTempratureText) FIELD(outerTempratureText)
        FIELD(heaterImage) FIELD(heaterOnSprite) FIELD(heaterOffSprite) FIELD(acImage)
        FIELD(acOnSprite) FIELD(acOffSprite);
    b
        OP(ACButtonClick) OP(HeaterButtonClick) SEQ(WaitForTemprature) SEQ(InterTempratureControl)
        SEQ(AcControl) SEQ(HeaterControl);
}

}  // namespace bus
