// Colours of the city seen from above.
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
inline constexpr SDL_Color kShadow{20, 26, 30, 78};
inline constexpr SDL_Color kTree{54, 96, 52, 255};
inline constexpr SDL_Color kTreeLight{74, 122, 66, 255};

}  // namespace bus::sdl::city
