// Colours of the city's ground: asphalt, road paint, pavements and kerbs.
#pragma once
#include <SDL2/SDL_pixels.h>

namespace bus::sdl::city {

inline constexpr SDL_Color kGround{92, 108, 84, 255};
inline constexpr SDL_Color kPavement{156, 156, 150, 255};
inline constexpr SDL_Color kKerb{186, 186, 180, 255};
inline constexpr SDL_Color kAsphalt{60, 63, 69, 255};
inline constexpr SDL_Color kLaneLine{226, 228, 230, 255};
inline constexpr SDL_Color kCentreLine{232, 188, 56, 255};
inline constexpr SDL_Color kZebra{220, 222, 224, 255};

}  // namespace bus::sdl::city
