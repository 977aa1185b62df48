/*
 * Copies the first active sky's weather into the frame and derives a dusk strength from its
 * daylight.
 */
#include "sdl/render/sky_view.h"

#include "platform/core/engine.h"
#include "platform/sky/sky_system.h"
#include "sdl/frame_view.h"

namespace bus::sdl {

void SkyToFrame(const Engine& engine, FrameView& view) {
    const SkySystem* sky = engine.FindFirstActive<SkySystem>();
    if (!sky) return;
    view.night = sky->NightAmount();
    view.rain = sky->RainAmount();
    view.fog = sky->FogAmount();
    const float d = sky->Daylight();
    // Peaks at d = 0.5, giving 1 when dry and 0.3 at a rain of 1.
    view.dusk = 4 * d * (1 - d) * (1 - sky->RainAmount() * 0.7f);  // a low sun behind clouds is grey
    view.skyColour = sky->SkyColour();
}

}  // namespace bus::sdl
