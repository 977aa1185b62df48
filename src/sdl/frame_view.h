// What the app tells the frontend about the frame to draw, beyond what the scene itself holds.
#pragma once
#include "platform/core/math.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera_view.h"
#include "sdl/render/bus_look.h"

namespace bus {
class GameObject;
class LineRenderer;
class Minimap;
}  // namespace bus

namespace bus::sdl {

struct FrameView {
    bool drawWorld = true;                   // false on the menu screens: UI only
    const GameObject* cameraTarget = nullptr;  // the bus the camera follows; null: the world stays put
    bool doorOpen = false;                   // the driven bus's door is open: its doors slide open
    bool hasPaint = false;
    Color busPaint{0.95f, 0.75f, 0.1f, 1};   // the chosen paint of the driven bus
    bool hasWheel = false;
    WheelStyle busWheel;                     // the tyre style fitted to the driven bus
    float night = 0;                         // 0 day .. 1 full night
    float rain = 0;                          // 0 dry .. 1 downpour
    float fog = 0;                           // 0 clear air .. 1 thick fog
    float dusk = 0;                          // 0 day or night .. 1 the middle of dawn or dusk
    Color skyColour{0.53f, 0.75f, 0.95f, 1}; // the sky's light: tints the fog

    // The 3D world's eye: the vehicle camera's pose and view, when there is one.
    bool hasCamera = false;
    CameraView cameraView = CameraView::Chase;
    Vec3 cameraPosition{};
    Quat cameraRotation{};
    bool highQuality = false;                // the "Quality" setting: shadows and smoothing
    char gear = 0;                           // the cab's gear letter ('D', 'N', 'R'); 0: from the bus

    // The minimap, drawn in its rect when shown; its turning and zoom follow `minimap` when set.
    bool showMinimap = false;
    UiRect minimapRect{1058, 16, 206, 206};
    const Minimap* minimap = nullptr;
    bool hasMarker = false;                  // the next stop, marked on the minimap and the world
    Vec3 marker{};
    const LineRenderer* route = nullptr;     // the route line the minimap follows ahead; null: any shown
};

}  // namespace bus::sdl
