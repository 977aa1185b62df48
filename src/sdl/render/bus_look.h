// What a bus looks like, read from its objects for drawing: the body's shape (BodyLook), its
// paint (the picture in its MeshRenderer's material) and a tyre style's wheel (WheelLook). Plain
// values with fixed storage, so reading them every frame allocates nothing.
#pragma once
#include <SDL2/SDL_pixels.h>

namespace bus {
class GameObject;
}  // namespace bus

namespace bus::sdl {

struct BusShape {
    static constexpr int kMaxAxles = 4;
    float length = 12;  // metres
    float width = 2.55f;
    float height = 3.1f;
    int decks = 1;
    int doors = 2;
    float jointFromFront = 0;  // 0: one rigid body
    float wheelRadius = 0.48f;
    float axles[kMaxAxles] = {3.3f, -2.6f, 0, 0};  // z of each axle, front first
    int axleCount = 2;
};

struct WheelStyle {
    SDL_Color tyre{34, 34, 36, 255};
    SDL_Color rim{140, 146, 152, 255};
    float rimSize = 0.5f;
    bool tread = false;
};

// Each returns false and leaves `out` as it was when the object does not carry that look.
bool ReadShape(const GameObject& o, BusShape& out);
bool ReadPaint(const GameObject& o, SDL_Color& out);
bool ReadWheel(const GameObject& style, WheelStyle& out);
// The wheel look of the first shown tyre style among `holder`'s children.
bool ReadShownWheel(const GameObject& holder, WheelStyle& out);
// The driven bus's fitted tyre style: the one shown on its first wheel ("Wheels" / first child).
bool ReadFittedWheel(const GameObject& bus, WheelStyle& out);

}  // namespace bus::sdl
