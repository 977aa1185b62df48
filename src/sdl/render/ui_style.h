// The look every screen shares: dark translucent panels, one accent colour, white text.
#pragma once
#include <SDL2/SDL_pixels.h>

namespace bus::sdl::style {

inline constexpr SDL_Color kPanel{16, 22, 31, 214};
inline constexpr SDL_Color kPanelEdge{255, 255, 255, 34};
inline constexpr SDL_Color kAccent{255, 184, 28, 255};        // amber, like a bus's destination sign
inline constexpr SDL_Color kAccentDark{196, 132, 6, 255};
inline constexpr SDL_Color kButton{40, 51, 66, 236};
inline constexpr SDL_Color kButtonHover{56, 71, 92, 240};
inline constexpr SDL_Color kButtonPressed{196, 132, 6, 250};
inline constexpr SDL_Color kButtonDisabled{36, 40, 47, 150};
inline constexpr SDL_Color kText{246, 248, 250, 255};
inline constexpr SDL_Color kTextDim{246, 248, 250, 110};
inline constexpr SDL_Color kTrack{255, 255, 255, 44};
inline constexpr SDL_Color kKnob{250, 250, 250, 255};
inline constexpr SDL_Color kShadow{0, 0, 0, 90};

inline constexpr float kRadius = 8;         // canvas pixels, corners of panels and buttons
inline constexpr float kDisabledAlpha = 0.45f;

}  // namespace bus::sdl::style
