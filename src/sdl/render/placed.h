// An object's own frame on the screen: x to its right and z forward in metres, so its parts can
// be drawn in its coordinates and come out turned and scaled by the camera.
#pragma once
#include <SDL2/SDL_pixels.h>

#include "sdl/render/painter.h"
#include "sdl/render/world_camera.h"

namespace bus::sdl {

struct Placed {
    Point2 c;   // the object's origin on the screen
    Point2 ex;  // screen pixels of one metre to its right
    Point2 ez;  // screen pixels of one metre forward
    float pxPerMetre = 1;
    float screenAngle = 0;  // degrees clockwise from up that its forward points

    static Placed At(const WorldCamera& camera, float x, float z, float headingDeg);

    Point2 P(float lx, float lz) const { return c + ex * lx + ez * lz; }
    // A rectangle from (x0, z0) to (x1, z1) in the object's frame.
    void Box(Painter& p, float x0, float z0, float x1, float z1, SDL_Color colour) const {
        p.Quad(P(x0, z1), P(x1, z1), P(x1, z0), P(x0, z0), colour);
    }
    // The same with rounded corners of radius r metres.
    void RoundBox(Painter& p, float x0, float z0, float x1, float z1, float r, SDL_Color colour) const;
    void Disc(Painter& p, float lx, float lz, float radiusMetres, SDL_Color colour) const {
        p.Circle(P(lx, lz), radiusMetres * pxPerMetre, colour);
    }
};

}  // namespace bus::sdl
