// Batches untextured triangles for SDL_RenderGeometry, so a whole layer of shapes (any colours,
// any rotation) costs one draw call, and draws the few textured things in between.
#pragma once
#include <SDL2/SDL_render.h>

#include <vector>

#include "sdl/point2.h"

namespace bus::sdl {

// Shapes queue up until something that must keep its place in the drawing order (a texture, a
// change of blend mode, a clip rectangle) or Flush() sends them. The vertex and index storage is
// kept from frame to frame, so a steady frame allocates nothing. Angles are degrees clockwise
// from straight up (12 o'clock), the way a ring fills and a heading turns on screen.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer = nullptr) : renderer_(renderer) {}

    void SetRenderer(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }

    void Triangle(Point2 a, Point2 b, Point2 c, SDL_Color colour);
    void Triangle(Point2 a, Point2 b, Point2 c, SDL_Color ca, SDL_Color cb, SDL_Color cc);
    void Quad(Point2 a, Point2 b, Point2 c, Point2 d, SDL_Color colour);  // convex, in turn order
    void Convex(const Point2* points, int count, SDL_Color colour);      // a fan from the first point
    void Rect(float x, float y, float w, float h, SDL_Color colour);
    void RoundedRect(float x, float y, float w, float h, float radius, SDL_Color colour);
    void RectOutline(float x, float y, float w, float h, float thickness, SDL_Color colour);
    // Vertical gradient, top colour to bottom colour.
    void GradientRect(float x, float y, float w, float h, SDL_Color top, SDL_Color bottom);
    void Circle(Point2 centre, float radius, SDL_Color colour);
    // A ring sector: inner radius 0 makes a pie. sweep may be negative (anticlockwise).
    void Ring(Point2 centre, float inner, float outer, float startDeg, float sweepDeg, SDL_Color colour);
    // A disc fading from `middle` at the centre to `rim` at the edge (glows, light pools).
    void Glow(Point2 centre, float radius, SDL_Color middle, SDL_Color rim);
    // A light cone from its apex along `directionDeg`, `halfAngleDeg` either side, fading out.
    void Cone(Point2 apex, float directionDeg, float halfAngleDeg, float length, SDL_Color apexColour,
              SDL_Color rimColour);
    void Line(Point2 a, Point2 b, float width, SDL_Color colour);

    // Textured rectangle, colour and alpha modulated. Flushes the shapes queued before it.
    void Texture(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color modulate = {255, 255, 255, 255});
    // Textured fan over dst revealing a ring sector of the picture (radial fill of a sprite).
    void TexturePie(SDL_Texture* texture, const SDL_FRect& dst, float startDeg, float sweepDeg,
                    SDL_Color modulate);

    void SetBlendMode(SDL_BlendMode mode);  // for the shapes that follow
    void SetClip(const SDL_Rect* rect);     // canvas pixels; nullptr lifts it
    void Flush();

    // Segments for a full circle of this on-screen radius: smooth enough, never wasteful.
    static int SegmentsFor(float radius);
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    int AddVertex(Point2 p, SDL_Color c);
    void Reserve(int vertices);

    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    int drawCalls_ = 0;
};

// Unit direction on screen of an angle in degrees clockwise from straight up.
Point2 ScreenDirection(float degrees);

}  // namespace bus::sdl
