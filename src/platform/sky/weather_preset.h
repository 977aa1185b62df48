// The weather presets the sky can show, by index: what each looks and feels like.
#pragma once
#include <array>

#include "platform/core/math.h"

namespace bus {

struct WeatherPreset {
    const char* name;
    Color sky;            // colour of the sky and of the light it gives
    float light = 1;      // share of the sun that reaches the ground, 0..1
    float rain = 0;       // 0 dry .. 1 downpour
    float fog = 0;        // 0 clear air .. 1 thick fog
    float coldest = 0;    // degrees C below or above the city's mean, before dawn
    float warmest = 0;    // and in the middle of the afternoon
};

// Index order is content: levels name presets by these numbers.
inline constexpr int kClearWeather = 0;
inline constexpr int kCloudyWeather = 1;
inline constexpr int kRainWeather = 2;
inline constexpr int kFogWeather = 3;
inline constexpr int kStormWeather = 4;

inline constexpr std::array<WeatherPreset, 5> kWeatherPresets{{
    {"clear", {0.53f, 0.75f, 0.95f, 1}, 1.00f, 0.0f, 0.00f, -5, 6},
    {"cloudy", {0.63f, 0.67f, 0.73f, 1}, 0.85f, 0.0f, 0.05f, -3, 3},
    {"rain", {0.43f, 0.47f, 0.53f, 1}, 0.72f, 0.6f, 0.15f, -5, 0},
    {"fog", {0.75f, 0.76f, 0.78f, 1}, 0.80f, 0.0f, 0.70f, -4, 1},
    {"storm", {0.27f, 0.29f, 0.35f, 1}, 0.55f, 1.0f, 0.20f, -7, -2},
}};

}  // namespace bus
