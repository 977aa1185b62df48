// Draws the garage in place of the road while the pause screen shows it: a showroom floor and
// the bus on display, large, in the middle of the screen between the garage's panels.
//
// The scene says which bus is on display by showing its display model, an object named
// "Garage Display <index> <model name>", and only while the game's time stands still. The
// picture takes the bus's length and width from that bus's own body collider (the object tagged
// "Bus" named "Bus <index> ..."), its paint from the display's first paint swatch ("Paint ...")
// and its tyres from the swatch ("Tyre Style <k> ...") of the tyre style shown on the model's
// stand ("Tyre <k> ..."). Whatever of that is missing falls back to a plain city bus.
#pragma once
#include <SDL2/SDL_pixels.h>

#include "platform/ui/ui_rect.h"
#include "sdl/render/painter.h"

namespace bus {
class Engine;
class GameObject;
}  // namespace bus

namespace bus::sdl {

struct GarageBus {
    const GameObject* display = nullptr;  // null: no garage shown
    int index = -1;
    float length = 12;  // metres
    float width = 2.55f;
    SDL_Color paint{245, 190, 30, 255};
    SDL_Color tyre{34, 34, 36, 255};
};

class GarageView {
public:
    // The view area between the garage's figure panel, its paint column, its top bar and its
    // browse bar: the bus is centred in it.
    static constexpr UiRect kStage{336, 64, 608, 492};

    // What the garage shows now; display is null when it is not shown. Costs nothing while the
    // game's time runs (it only looks when the time scale is 0).
    static GarageBus Shown(const Engine& engine);

    // Canvas pixels per metre for a bus of this length on the stage.
    static float ZoomFor(float length);

    // realSeconds: real time, which turns the turntable's marks while the game's time stands.
    static void Draw(Painter& p, const GarageBus& bus, double realSeconds);
};

}  // namespace bus::sdl
