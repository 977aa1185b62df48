// How a scene object is drawn from above: what it is (a stop bay, a car, ...) and its colour.
#pragma once
#include <SDL2/SDL_pixels.h>

#include <cstdint>

#include "sdl/render/icon_kind.h"

namespace bus::sdl {

enum class Look : std::uint8_t {
    Hidden,       // drawn by nothing (route points, weather zones)
    Zone,         // a trigger volume with no picture of its own: a faint outline
    Solid,        // a wall or obstacle
    Wall,         // a rescue wall (a dead end, a water's edge): a striped rim, its inside left to see
    Building,     // a block with a roof
    StopBay,      // a passenger stop: a kerb-side bay with its fill ring and waiting passengers
    Parking,      // the final parking spot
    Station,      // fuel, service, tyre or wash: a bay with its icon
    SpeedSign,    // a speed-limit sign; the number comes from the object's name
    SpeedCamera,
    RedLight,     // a red-light volume, present only while its signal shows red
    Signal,       // a traffic signal head
    TollPlaza,
    Barrier,
    Bus,
    Car,
    Person,
    StreetLight,
};

struct LookStyle {
    Look look = Look::Hidden;
    SDL_Color colour{255, 255, 255, 255};
    IconKind icon = IconKind::None;
};

// Vehicles are drawn above everything on the ground, people above the vehicles' shadows.
inline int DrawPass(Look look) {
    switch (look) {
        case Look::Car: return 2;
        case Look::Bus: return 3;
        case Look::Person: return 1;
        case Look::Signal:
        case Look::StreetLight:
        case Look::SpeedSign:
        case Look::SpeedCamera:
        case Look::Barrier: return 4;
        default: return 0;
    }
}

}  // namespace bus::sdl
