// The pictures the game's buttons and dashboard lamps show, and how a sprite's name picks one.
#pragma once
#include <cstdint>
#include <string_view>

namespace bus::sdl {

enum class IconKind : std::uint8_t {
    None, LowBeam, HighBeam, Hazard, Wiper, Handbrake, Cruise, Eco, Power, Normal, Fuel, Door, Horn,
    IndicatorLeft, IndicatorRight, Camera, Pause, Play, Home, Restart, Settings, Map, Sound, SoundOff,
    Close, Coin, Tyre, Wash, Service, Lock, Star, Steering, GearDrive, GearReverse, Garage, Engine, Temperature,
};

// On/off sprites of one control share an icon; the state shades it.
enum class IconState : std::uint8_t { Neutral, On, Off };

struct IconMatch {
    IconKind kind = IconKind::None;
    IconState state = IconState::Neutral;
};

// Splits the name into words at case changes, digits, spaces and punctuation ("lowBheemOn":
// low, bheem, on) and looks the words up, so "SecondCity" is not mistaken for "eco".
IconMatch MatchIcon(std::string_view spriteName);

}  // namespace bus::sdl
