// LightsFields: what the scene builder binds and the scenarios read, write and call.
#include "controls/lights_fields.h"

#include "level/bus_setting.h"
#include "level/bus_setting_describe.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace bus {

void LightsFields::Describe(ClassBuilder<BusSetting>& b) {
    b
        FIELD(WiperText) FIELD(wiperImage) FIELD(wiperSpriteOn) FIELD(wiperSpriteOff)
        FIELD(wiperAnimator) FIELD(wiperspeed) FIELD(driveModeImage) FIELD(normalMode)
        FIELD(ecoMode) FIELD(powerMode) FIELD(normalModeButton) FIELD(ecoModeButton)
        FIELD(powerModeButton) FIELD(a) FIELD(highBheem) FIELD(highBheemOn) FIELD(hightBheemOff)
        FIELD(lowBheem) FIELD(lowBheemOn) FIELD(lowBheemOff);
    // These two belong to the class, so they are entered apart from the fields that each object
    // holds.
    b
        STATIC(isWiper) STATIC(lights);
    b
        OP(LightSwitch) OP(AutoLightOn) OP(AutoLightOf) OP(WiperOnOff) OP(EcoMode) OP(NormalMode)
        OP(PowerMode) OP(DriveModeChange);
}

// A street light group takes `lights` at its scene start, so a stale true would light the lamps by
// day. The switch positions `a` and `wiperspeed` are not touched here: they belong to each object
// and start from their initialisers.
void LightsFields::ResetShared() {
    BusSetting::isWiper = false;
    BusSetting::lights = false;
}

}  // namespace bus
