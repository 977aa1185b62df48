// Batches the 2D layer's triangles, plain and textured, into one GL draw call per run, so a whole
// panel of shapes, pictures and labels (any colours, any rotation) costs one call.
#pragma once
#include <SDL2/SDL_blendmode.h>
#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <initializer_list>
#include <string>
#include <vector>

#include "sdl/point2.h"
#include "sdl/render/gl/gl_texture.h"
#include "sdl/render/gl/shader_program.h"

namespace bus::sdl {

// Shapes and pictures queue up in drawing order until a change of blend mode or clip rectangle,
// a texture other than the batch's, or Flush() sends them. Each vertex names its texture slot
// (0: plain colour), so shapes and one picture (the label atlas, a sprite) share a batch. Coordinates are canvas pixels
// of the area the viewport shows (the whole 1280x720 canvas unless SetArea says otherwise).
// The vertex and index storage is kept from frame to frame and the GL buffers are rings written
// in place, so a steady frame allocates nothing. Angles are degrees clockwise from straight up
// (12 o'clock), the way a ring fills and a heading turns on screen.
class Painter {
public:
    static constexpr int kTextureSlots = 1;

    Painter() = default;
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Makes the shader and buffers on the current GL context; false with `error` set.
    bool Open(std::string* error = nullptr);
    void Close();  // the context must still be current
    bool isOpen() const { return vao_ != 0; }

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

    // Textured rectangle, colour and alpha modulated; null or empty textures draw nothing.
    void Texture(const GlTexture* texture, const SDL_FRect& dst, SDL_Color modulate = {255, 255, 255, 255});
    // Only the part `src` (texture pixels, rows top first) of the picture, stretched over dst.
    void TexturePart(const GlTexture* texture, const SDL_FRect& src, const SDL_FRect& dst, SDL_Color modulate);
    // Textured fan over dst revealing a ring sector of the picture (radial fill of a sprite).
    void TexturePie(const GlTexture* texture, const SDL_FRect& dst, float startDeg, float sweepDeg,
                    SDL_Color modulate);

    void SetBlendMode(SDL_BlendMode mode);  // for the shapes that follow
    // Pictures whose colours are already multiplied by their alpha (what blending onto a clear
    // offscreen target leaves) are laid over with this mode.
    static SDL_BlendMode Premultiplied();
    void SetClip(const SDL_Rect* rect);     // canvas pixels; nullptr lifts it
    // The canvas rectangle the current viewport shows (an offscreen target holding one part of
    // the canvas); nullptr: the whole canvas.
    void SetArea(const SDL_FRect* area);
    // Framebuffer pixels per canvas pixel in the current viewport (the size an offscreen copy
    // of a part of the canvas needs to stay sharp).
    float PixelScale() const;
    void Flush();

    // Segments for a full circle of this on-screen radius: smooth enough, never wasteful.
    static int SegmentsFor(float radius);
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
        std::uint8_t slot, pad[3];
    };
    int AddVertex(Point2 p, SDL_Color c, float u = 0, float v = 0);
    void Reserve(int vertices, int indices);
    void Index(std::initializer_list<int> list);
    // The slot of this texture in the batch, flushing first when the slots are full.
    std::uint8_t SlotFor(const GlTexture& texture);
    void ApplyState();
    void DrawRuns();                      // the batch, opaque runs without blending
    void DrawRange(int first, int count);  // indices of the batch

    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::uint8_t slot_ = 0;  // the slot AddVertex gives vertices
    GLuint slots_[kTextureSlots] = {};
    int slotCount_ = 0;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    SDL_FRect area_{0, 0, 1280, 720};
    std::unique_ptr<ShaderProgram> program_;
    std::unique_ptr<ShaderProgram> plainProgram_;
    GLint areaUniform_ = -1;
    GLint plainAreaUniform_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    int ringVertex_ = 0, ringIndex_ = 0;  // where the next batch goes in the GL buffers
    int drawCalls_ = 0;
};

// Unit direction on screen of an angle in degrees clockwise from straight up.
Point2 ScreenDirection(float degrees);

}  // namespace bus::sdl
