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
    view.skyColour = sky->SkyColour();
}

}  // namespace bus::sdl
