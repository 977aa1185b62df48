// The splash scene (position 0 of the scene list): the title and a bus pulling in below it,
// played by the splash animation, then the main menu.
#pragma once

namespace bus {

class Engine;

void BuildSplash(Engine& engine);

}  // namespace bus
