// The splash scene: the game's title. Its timed move on to the main menu comes with the splash
// screen's own component.
#pragma once

namespace bus {

class Engine;

void BuildSplash(Engine& engine);

}  // namespace bus
