/*
 * Polls the sky and the level controller once a second; each is looked up afresh, and a missing
 * one leaves its own texts as they were.
 */
#include "rules/sky_readout.h"

#include <cstdio>
#include <string>

#include "level/bus_setting.h"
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

void SkyReadout::Refresh() {
    if (const SkySystem* sky = engine().FindFirstActive<SkySystem>()) {
        ShowDegrees(outside, sky->Temperature());
        // The clock is tested here because it is written directly; ShowDegrees tests its own text.
        if (clock) {
            // An hour of 18.75 gives 1125 minutes, shown as 18:45; the remainder by 1440 turns an
            // hour of 24 into 00:00.
            const int minutes = static_cast<int>(sky->hour() * 60) % (24 * 60);
            char hhmm[8];
            std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", minutes / 60, minutes % 60);
            clock->text = hhmm;
        }
    }
    if (const BusSetting* bs = engine().FindFirstActive<BusSetting>()) ShowDegrees(cabin, bs->interTemprature);
}

void SkyReadout::OnSceneStart() { InvokeRepeating(&SkyReadout::Refresh, 0, 1); }

void SkyReadout::Describe(ClassBuilder<SkyReadout>& b) {
    b.Field("clock", &SkyReadout::clock)
        .Field("outside", &SkyReadout::outside)
        .Field("cabin", &SkyReadout::cabin)
        .Op("Refresh", &SkyReadout::Refresh);
}

}  // namespace bus
