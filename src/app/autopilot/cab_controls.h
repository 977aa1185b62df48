// The built-in driver's cab work: a handbrake left pulled is released, and the engine is started
// when the game shows its button (after an empty tank was refilled). It presses the buttons, as
// a player would, so a hidden or disabled one is left alone.
#pragma once

namespace bus {

class BusSetting;

// What it pressed this time ("engine started", "handbrake released"), or null.
const char* MindTheCab(BusSetting& bs);

}  // namespace bus
