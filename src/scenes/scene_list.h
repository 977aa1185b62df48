// The game's scene list and its component classes.
#pragma once

namespace bus {

class Engine;
struct ContentSet;

inline constexpr const char* kGameTitle = "City Bus";

// Adds, in this order: 0 kSplashScene, 1 kMainMenuScene, 2 kGamePlayScene. The builders keep a
// reference to content, which must live as long as the engine.
void RegisterScenes(Engine& engine, const ContentSet& content);

// Registers every component class that lists its fields and operations (Describe), so buttons
// can be bound and scenarios can reach them by name. Safe to call any number of times.
void RegisterComponentClasses();

}  // namespace bus
