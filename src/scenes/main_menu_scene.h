// The main menu as far as it goes for now: the title, the money, and one button per city that
// stores the level and loads "Game Play". Locks, resume, settings and the loading bar come with
// the menu's own component.
#pragma once

namespace bus {

class Engine;
struct ContentSet;

void BuildMainMenu(Engine& engine, const ContentSet& content);

}  // namespace bus
