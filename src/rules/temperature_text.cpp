/*
 * Writes the outside and cabin temperatures as text on a one-second repeat; either source may be
 * absent, and its text then keeps what it last showed.
 */
#include "rules/temperature_text.h"

#include <string>

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/sky/sky_system.h"
#include "platform/ui/text.h"

namespace bus {

void ShowDegrees(Text* text, float celsius) {
    if (!text) return;
    text->text = std::to_string(static_cast<int>(celsius));
    // The two bytes are the degree sign in UTF-8; the literal is split because a C directly after
    // them would be read as one more hex digit.
    text->text += "\xC2\xB0"
                  "C";
}

void TemperatureDisplay::Refresh() {
    if (const SkySystem* sky = engine().FindFirstActive<SkySystem>()) ShowDegrees(outside, sky->Temperature());
    if (const BusSetting* bs = engine().FindFirstActive<BusSetting>()) ShowDegrees(cabin, bs->interTemprature);
}

void TemperatureDisplay::OnSceneStart() { InvokeRepeating(&TemperatureDisplay::Refresh, 0, 1); }

void TemperatureDisplay::Describe(ClassBuilder<TemperatureDisplay>& b) {
    b.Field("outside", &TemperatureDisplay::outside)
        .Field("cabin", &TemperatureDisplay::cabin)
        .Op("Refresh", &TemperatureDisplay::Refresh);
}

}  // namespace bus
