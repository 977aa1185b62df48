// Draws the garage in place of the road while the pause screen shows it: a showroom floor with a
// turntable, and on it the bus on display, large, turning slowly between the garage's panels.
//
// The scene says which bus is on display by showing its display model, an object named
// "Garage Display <index> <model name>", and only while the game's time stands still. The model
// object ("Model") carries the body's look (BodyLook), its MeshRenderer, whose material holds the
// paint on preview, and one child per tyre style, of which the one shown carries the wheel look
// (WheelLook). Whatever of that is missing falls back to the bus's own body collider (the object
// tagged "Bus" named "Bus <index> ...") and a plain city bus.
#pragma once
#include <SDL2/SDL_pixels.h>

#include "platform/ui/ui_rect.h"
#include "sdl/render/bus_look.h"
#include "sdl/render/painter.h"

namespace bus {
class Engine;
class GameObject;
}  // namespace bus

namespace bus::sdl {

struct GarageBus {
    const GameObject* display = nullptr;  // null: no garage shown
    int index = -1;
    BusShape shape;
    SDL_Color paint{245, 190, 30, 255};
    WheelStyle wheel;
};

class GarageView {
public:
    // The view area between the garage's figure panel, its paint column, its top bar and its
    // browse bar: the bus is centred in it.
    static constexpr UiRect kStage{336, 64, 608, 492};
    static constexpr float kTurnDegPerSecond = 9;  // a full turn in 40 s

    // What the garage shows now; display is null when it is not shown. Costs nothing while the
    // game's time runs (it only looks when the time scale is 0).
    static GarageBus Shown(const Engine& engine);

    // Canvas pixels per metre for this bus on the stage: its length fits the turntable and its
    // roof stays below the model's name.
    static float ZoomFor(const BusShape& shape);
    // The turn of the bus after this much real time: it starts side-on, front to the right.
    static float TurnFor(double realSeconds);

    // realSeconds: real time, which turns the turntable while the game's time stands still.
    static void Draw(Painter& p, const GarageBus& bus, double realSeconds);
};

}  // namespace bus::sdl
