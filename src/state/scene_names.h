// The names of the game's three scenes: the scene list registers them, and loads, checks and
// scenario files reach the scenes by them.
#pragma once

namespace bus {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainMenuScene = "Main Menu";
inline constexpr const char* kGamePlayScene = "Game Play";

}  // namespace bus
