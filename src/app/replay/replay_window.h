// A replay in the window: P pauses, G and B step the speed through x1, x4 and x16, V changes the
// camera; the driver's other keys do nothing, the recording drives. A label over every scene
// says "Replay x4", "Replay Paused" or "End of replay" in the player's language.
#pragma once
#include <functional>

namespace bus {

class Engine;
class ReplayDriver;
struct AppOptions;
namespace sdl {
class SdlFrontend;
}

// Runs until the window closes (or --frames, or the --screenshot is taken); `draw` draws the
// frame the way the window game does. 0, or 1 when the screenshot failed.
int PlayReplayInWindow(Engine& engine, sdl::SdlFrontend& frontend, ReplayDriver& driver, const AppOptions& options,
                       const std::function<void()>& draw);

}  // namespace bus
