#include "rules/temperature_text.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/sky/sky_system.h"
#include "platform/ui/text.h"

namespace bus {

void ShowDegrees(Text* text, float celsius) {
    if (!text) return;
    text->text = std::to_string(static_cast<int>(celsius));
    text->text += "\xC2\xB0"
                  "C";
}

void OutsideTemperatureDisplay::Refresh() {
    if (const SkySystem* sky = engine().FindFirstActive<SkySystem>()) ShowDegrees(text, sky->Temperature());
}

void OutsideTemperatureDisplay::OnSceneStart() { InvokeRepeating(&OutsideTemperatureDisplay::Refresh, 0, 1); }

void OutsideTemperatureDisplay::Describe(ClassBuilder<OutsideTemperatureDisplay>& b) {
    b.Field("text", &OutsideTemperatureDisplay::text).Op("Refresh", &OutsideTemperatureDisplay::Refresh);
}

}  // namespace bus
