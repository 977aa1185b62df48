// The ways the world is seen from above, and which one each of the vehicle camera's views uses.
#pragma once
#include <cstdint>

#include "platform/world/camera_view.h"

namespace bus::sdl {

enum class WorldView : std::uint8_t {
    Chase,  // turning with the bus, which points up the screen, more road ahead than behind
    Top,    // north up, farther out
    Close,  // zoomed in ahead of the bus, as the driver sees the road
    Door,   // zoomed on the bus's door side, while the door is open
};

constexpr int kWorldViewCount = 4;

// The vehicle camera has more views than a map does; each maps onto the nearest one.
inline WorldView WorldViewFor(CameraView view) {
    switch (view) {
        case CameraView::Top:
        case CameraView::UpPoint: return WorldView::Top;
        case CameraView::FirstPerson:
        case CameraView::Wheel:
        case CameraView::DownPoint: return WorldView::Close;
        case CameraView::Chase:
        case CameraView::Fixed:
        case CameraView::Cinematic: break;
    }
    return WorldView::Chase;
}

}  // namespace bus::sdl
