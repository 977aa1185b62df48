/*
 * Shows or hides one group of lamps when BusSetting's night lighting calls for it.
 */
#include "controls/light_active_deactive.h"

#include "level/bus_setting.h"
#include "platform/core/show.h"

namespace bus {

void LightActiveDeactive::LightsActive() { Show(lights, true); }
void LightActiveDeactive::LightsDeActive() { Show(lights, false); }

// A group loaded after nightfall missed that call, so it reads the shared flag, which outlives
// scene loads.
void LightActiveDeactive::OnSceneStart() { Show(lights, BusSetting::lights); }

void LightActiveDeactive::Describe(ClassBuilder<LightActiveDeactive>& b) {
    b.Field("lights", &LightActiveDeactive::lights)
        .Op("LightsActive", &LightActiveDeactive::LightsActive)
        .Op("LightsDeActive", &LightActiveDeactive::LightsDeActive);
}

}  // namespace bus
