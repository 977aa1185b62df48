// The "Main Menu" scene: the MainMenu component with its panels, the city selection with a
// locked and an unlocked face for each lockable city, the settings, the dialogs and the
// loading image that loads "Game Play".
#pragma once

namespace bus {

class Engine;
struct ContentSet;

// content must outlive the scene (the app keeps it for the whole run). Throws when a level's
// city key is none of the ten lockable cities, or a label id is missing from texts.json.
void BuildMainMenu(Engine& engine, const ContentSet& content);

}  // namespace bus
