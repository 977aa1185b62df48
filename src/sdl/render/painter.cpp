/*
 * Turns 2D shapes and pictures in canvas coordinates into indexed triangles and sends them to
 * OpenGL in batches. The shape calls append to a shared vertex and index list; Flush uploads and
 * draws it when a batch is full, when no texture slot is free, or when blending, clip or area
 * changes. Code that changes the render target or GL state itself has to call Flush first, or
 * shapes queued earlier are drawn under the new state. Open has to succeed before anything shows:
 * on a closed painter Flush discards the queue.
 */
#include "sdl/render/painter.h"

#include <SDL2/SDL_blendmode.h>
#include <SDL2/SDL_video.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "platform/core/math.h"

namespace bus::sdl {

namespace {
constexpr int kFlushVertices = 30000;      // 16-bit indices reach every vertex of a batch
// Shapes here use at most three indices per vertex (a quad 1.5, a fan just under 3), so the vertex
// limit is reached first.
constexpr int kFlushIndices = 3 * kFlushVertices;
constexpr int kRingVertices = 4 * kFlushVertices;  // a few batches before the buffers are renewed
constexpr int kRingIndices = 4 * kFlushIndices;
}

// Angles run clockwise from straight up, with y growing downwards: 0 gives (0, -1) and 90 gives
// (1, 0).
Point2 ScreenDirection(float degrees) {
    const float r = degrees * kDeg2Rad;
    return {std::sin(r), -std::cos(r)};
}

// Grows with the square root of the radius, so big circles stay smooth without a vertex count in
// proportion: radius 4 gives 8 segments, 100 gives 40, and from 576 on it stays at 96.
int Painter::SegmentsFor(float radius) {
    return std::clamp(static_cast<int>(std::sqrt(std::max(radius, 0.0f)) * 4.0f), 8, 96);
}

Painter::~Painter() { Close(); }

bool Painter::Open(std::string* error) {
    Close();
    // Both programs are loaded into locals and handed over only when both succeed, so a failure
    // leaves the painter closed.
    auto textured = std::make_unique<ShaderProgram>(), plain = std::make_unique<ShaderProgram>();
    if (!textured->Load(ShaderDir(), "ui.vert", "ui.frag") || !plain->Load(ShaderDir(), "ui.vert", "ui_plain.frag")) {
        if (error) *error = textured->error().empty() ? plain->error() : textured->error();
        return false;
    }
    program_ = std::move(textured);
    plainProgram_ = std::move(plain);
    program_->Use();
    // glUniform1i acts on the program in use, so Use has to come first.
    glUniform1i(program_->Uniform("uTex"), 0);
    areaUniform_ = program_->Uniform("uArea");
    plainAreaUniform_ = plainProgram_->Uniform("uArea");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, kRingVertices * static_cast<GLsizeiptr>(sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    // The vertex array object records this binding, so the index buffer has to be bound while vao_
    // is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, kRingIndices * static_cast<GLsizeiptr>(sizeof(std::uint16_t)), nullptr,
                 GL_STREAM_DRAW);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Colour bytes are normalised to 0..1 for the shader, while the slot below goes through the
    // integer call and arrives as a whole number.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(offsetof(Vertex, slot)));
    glBindVertexArray(0);
    ringVertex_ = ringIndex_ = 0;
    vertices_.reserve(4096);
    indices_.reserve(8192);
    return true;
}

void Painter::Close() {
    vertices_.clear();
    indices_.clear();
    slotCount_ = 0;
    // Nothing was opened or it is closed already, which makes repeated calls harmless.
    if (!vao_) return;
    if (SDL_GL_GetCurrentContext()) {  // else they went with their context already
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
    }
    vao_ = vbo_ = ibo_ = 0;
    program_.reset();
    plainProgram_.reset();
}

// Has to be called with a shape's full size before its first vertex. A Flush halfway through would
// empty the list, and the indices of the vertices already added would point at the wrong ones.
void Painter::Reserve(int vertices, int indices) {
    if (static_cast<int>(vertices_.size()) + vertices > kFlushVertices ||
        static_cast<int>(indices_.size()) + indices > kFlushIndices)
        Flush();
}

void Painter::Index(std::initializer_list<int> list) {
    for (int i : list) indices_.push_back(static_cast<std::uint16_t>(i));
}

// Returns the vertex's index within the current batch, good until the next Flush. slot_ is 0 for
// plain shapes; the picture calls set it around their own vertices.
int Painter::AddVertex(Point2 p, SDL_Color c, float u, float v) {
    vertices_.push_back(Vertex{p.x, p.y, u, v, c.r, c.g, c.b, c.a, slot_, {0, 0, 0}});
    return static_cast<int>(vertices_.size()) - 1;
}

std::uint8_t Painter::SlotFor(const GlTexture& texture) {
    for (int i = 0; i < slotCount_; ++i)
        if (slots_[i] == texture.id) return static_cast<std::uint8_t>(i + 1);
    // With all slots taken the batch is drawn, which empties the slots, and this texture becomes
    // slot 1. Numbers start at 1 because 0 marks a vertex without a picture.
    if (slotCount_ == kTextureSlots) Flush();
    slots_[slotCount_++] = texture.id;
    return static_cast<std::uint8_t>(slotCount_);
}

void Painter::Triangle(Point2 a, Point2 b, Point2 c, SDL_Color colour) { Triangle(a, b, c, colour, colour, colour); }

void Painter::Triangle(Point2 a, Point2 b, Point2 c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
    Reserve(3, 3);
    const int i = AddVertex(a, ca);
    AddVertex(b, cb);
    AddVertex(c, cc);
    Index({i, i + 1, i + 2});
}

void Painter::Quad(Point2 a, Point2 b, Point2 c, Point2 d, SDL_Color colour) {
    Reserve(4, 6);
    const int i = AddVertex(a, colour);
    AddVertex(b, colour);
    AddVertex(c, colour);
    AddVertex(d, colour);
    Index({i, i + 1, i + 2, i, i + 2, i + 3});
}

// A fan around the first point, so the outline has to be convex and its points in order. Five
// points make three triangles.
void Painter::Convex(const Point2* points, int count, SDL_Color colour) {
    if (count < 3) return;
    Reserve(count, 3 * count);
    const int first = AddVertex(points[0], colour);
    for (int k = 1; k < count; ++k) AddVertex(points[k], colour);
    for (int k = 1; k + 1 < count; ++k) Index({first, first + k, first + k + 1});
}

void Painter::Rect(float x, float y, float w, float h, SDL_Color colour) {
    if (w <= 0 || h <= 0) return;
    Quad({x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, colour);
}

void Painter::GradientRect(float x, float y, float w, float h, SDL_Color top, SDL_Color bottom) {
    if (w <= 0 || h <= 0) return;
    Reserve(4, 6);
    const int i = AddVertex({x, y}, top);
    AddVertex({x + w, y}, top);
    AddVertex({x + w, y + h}, bottom);
    AddVertex({x, y + h}, bottom);
    Index({i, i + 1, i + 2, i, i + 2, i + 3});
}

void Painter::RectOutline(float x, float y, float w, float h, float t, SDL_Color colour) {
    if (w <= 0 || h <= 0) return;
    // A border thicker than half the box would overlap itself, so it stops at half and fills the
    // box.
    t = std::min({t, w / 2, h / 2});
    Rect(x, y, w, t, colour);
    Rect(x, y + h - t, w, t, colour);
    // The side strips start below the top one and end above the bottom one, so a translucent
    // outline has no corners blended twice.
    Rect(x, y + t, t, h - 2 * t, colour);
    Rect(x + w - t, y + t, t, h - 2 * t, colour);
}

void Painter::RoundedRect(float x, float y, float w, float h, float radius, SDL_Color colour) {
    if (w <= 0 || h <= 0) return;
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    if (radius < 1.0f) {
        Rect(x, y, w, h, colour);
        return;
    }
    // One convex outline: each corner a quarter circle, walked clockwise from the top left.
    constexpr int kMaxCorner = 12;
    Point2 pts[4 * (kMaxCorner + 1)];
    // A radius of 20 gives 10 steps, 11 points a corner and 44 in all; the limit of 12 steps keeps
    // within the 52 points of the array.
    const int steps = std::clamp(static_cast<int>(radius / 2), 3, kMaxCorner);
    const Point2 centres[4] = {{x + w - radius, y + radius}, {x + w - radius, y + h - radius},
                               {x + radius, y + h - radius}, {x + radius, y + radius}};
    int n = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int s = 0; s <= steps; ++s) {
            const float deg = corner * 90.0f + 90.0f * s / steps;  // 0 = up, clockwise
            pts[n++] = centres[corner] + ScreenDirection(deg) * radius;
        }
    }
    Convex(pts, n, colour);
}

void Painter::Circle(Point2 centre, float radius, SDL_Color colour) {
    Ring(centre, 0, radius, 0, 360, colour);
}

void Painter::Ring(Point2 centre, float inner, float outer, float startDeg, float sweepDeg, SDL_Color colour) {
    if (outer <= 0 || sweepDeg == 0) return;
    sweepDeg = std::clamp(sweepDeg, -360.0f, 360.0f);
    // The full circle's count is cut to the share swept: radius 100 over 90 degrees gives 40 / 4 =
    // 10 segments.
    const int segments =
        std::max(1, static_cast<int>(std::ceil(SegmentsFor(outer) * std::fabs(sweepDeg) / 360.0f)));
    Reserve(2 * (segments + 1), 6 * segments);
    // With practically no hole the shape is a fan from the centre, which is how Circle and pie
    // slices are drawn.
    if (inner <= 0.5f) {
        const int c = AddVertex(centre, colour);
        for (int s = 0; s <= segments; ++s)
            AddVertex(centre + ScreenDirection(startDeg + sweepDeg * s / segments) * outer, colour);
        for (int s = 0; s < segments; ++s) Index({c, c + 1 + s, c + 2 + s});
        return;
    }
    const int first = static_cast<int>(vertices_.size());
    for (int s = 0; s <= segments; ++s) {
        const Point2 d = ScreenDirection(startDeg + sweepDeg * s / segments);
        AddVertex(centre + d * inner, colour);
        AddVertex(centre + d * outer, colour);
    }
    for (int s = 0; s < segments; ++s) {
        const int i = first + 2 * s;
        // Each step added an inner and an outer vertex, so i and i + 1 are one pair, i + 2 and i +
        // 3 the next, and the two triangles fill the piece between them.
        Index({i, i + 1, i + 3, i, i + 3, i + 2});
    }
}

// The middle and rim colours are blended across each triangle by the rasteriser, so a rim colour
// that has no effect in the current blend mode gives a soft edge.
void Painter::Glow(Point2 centre, float radius, SDL_Color middle, SDL_Color rim) {
    if (radius <= 0) return;
    const int segments = SegmentsFor(radius);
    Reserve(segments + 2, 3 * segments);
    const int c = AddVertex(centre, middle);
    for (int s = 0; s <= segments; ++s) AddVertex(centre + ScreenDirection(360.0f * s / segments) * radius, rim);
    for (int s = 0; s < segments; ++s) Index({c, c + 1 + s, c + 2 + s});
}

void Painter::Cone(Point2 apex, float directionDeg, float halfAngleDeg, float length, SDL_Color apexColour,
                   SDL_Color rimColour) {
    if (length <= 0 || halfAngleDeg <= 0) return;
    constexpr int kSegments = 10;
    Reserve(kSegments + 2, 3 * kSegments);
    const int c = AddVertex(apex, apexColour);
    for (int s = 0; s <= kSegments; ++s) {
        // Sweeps evenly from one side to the other: direction 0 with a half angle of 24 runs from
        // -24 to 24 in steps of 4.8 degrees.
        const float deg = directionDeg - halfAngleDeg + 2 * halfAngleDeg * s / kSegments;
        AddVertex(apex + ScreenDirection(deg) * length, rimColour);
    }
    for (int s = 0; s < kSegments; ++s) Index({c, c + 1 + s, c + 2 + s});
}

void Painter::Line(Point2 a, Point2 b, float width, SDL_Color colour) {
    const Point2 d = b - a;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len < 1e-4f || width <= 0) return;
    // Half the width at right angles to the line: from (0, 0) to (10, 0) with width 4 it is (0,
    // 2). The ends are cut square at a and b.
    const Point2 n{-d.y / len * width / 2, d.x / len * width / 2};
    Quad(a + n, b + n, b - n, a - n, colour);
}

void Painter::Texture(const GlTexture* texture, const SDL_FRect& dst, SDL_Color modulate) {
    if (!texture) return;
    TexturePart(texture, {0, 0, static_cast<float>(texture->w), static_cast<float>(texture->h)}, dst, modulate);
}

void Painter::TexturePart(const GlTexture* texture, const SDL_FRect& src, const SDL_FRect& dst, SDL_Color modulate) {
    if (!texture || !*texture || !isOpen() || dst.w <= 0 || dst.h <= 0) return;
    // Room first, then the slot: a Flush inside Reserve empties the slots, so one taken earlier
    // would no longer refer to this texture.
    Reserve(4, 6);
    slot_ = SlotFor(*texture);
    const float w = static_cast<float>(texture->w), h = static_cast<float>(texture->h);
    float u0 = src.x / w, u1 = (src.x + src.w) / w, v0 = src.y / h, v1 = (src.y + src.h) / h;
    // Such a texture has its first row at the bottom, so v is mirrored: 0 becomes 1.
    if (texture->bottomUp) {
        v0 = 1 - v0;
        v1 = 1 - v1;
    }
    const int i = AddVertex({dst.x, dst.y}, modulate, u0, v0);
    AddVertex({dst.x + dst.w, dst.y}, modulate, u1, v0);
    AddVertex({dst.x + dst.w, dst.y + dst.h}, modulate, u1, v1);
    AddVertex({dst.x, dst.y + dst.h}, modulate, u0, v1);
    Index({i, i + 1, i + 2, i, i + 2, i + 3});
    // Back to no picture, or the next plain shape would sample this texture.
    slot_ = 0;
}

void Painter::TexturePie(const GlTexture* texture, const SDL_FRect& dst, float startDeg, float sweepDeg,
                         SDL_Color modulate) {
    if (!texture || !*texture || !isOpen() || sweepDeg == 0 || dst.w <= 0 || dst.h <= 0) return;
    // The fan reaches past the rectangle's corners; the vertices are then pulled back onto its
    // edges, so the picture is cut by the sector and nothing is stretched.
    constexpr int kSegments = 48;
    const int segments = std::max(1, static_cast<int>(kSegments * std::fabs(sweepDeg) / 360.0f));
    Reserve(segments + 2, 3 * segments);
    slot_ = SlotFor(*texture);
    const Point2 c{dst.x + dst.w / 2, dst.y + dst.h / 2};
    // The whole diagonal, twice the distance from the centre to a corner: for 100 by 100 it is 141
    // against 71, so the straight edges between fan points still pass outside the corners.
    const float reach = std::sqrt(dst.w * dst.w + dst.h * dst.h);
    auto vertex = [&](Point2 p) {
        p.x = std::clamp(p.x, dst.x, dst.x + dst.w);
        p.y = std::clamp(p.y, dst.y, dst.y + dst.h);
        const float v = (p.y - dst.y) / dst.h;
        return AddVertex(p, modulate, (p.x - dst.x) / dst.w, texture->bottomUp ? 1 - v : v);
    };
    const int centre = vertex(c);
    for (int s = 0; s <= segments; ++s) vertex(c + ScreenDirection(startDeg + sweepDeg * s / segments) * reach);
    for (int s = 0; s < segments; ++s) Index({centre, centre + 1 + s, centre + 2 + s});
    slot_ = 0;
}

void Painter::SetBlendMode(SDL_BlendMode mode) {
    if (mode == blend_) return;
    // blend_ is read when a batch is drawn, so shapes queued under the old mode have to go out
    // before it changes.
    Flush();
    blend_ = mode;
}

// The clip is converted with the viewport and area of this moment; changing either later does not
// move it. A null rectangle turns clipping off.
void Painter::SetClip(const SDL_Rect* rect) {
    Flush();
    if (!isOpen()) return;
    if (!rect) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Canvas pixels to the framebuffer's, whose rows count from the bottom.
    GLint vp[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, vp);
    // With a 1280 by 720 area on a 1920 by 1080 viewport at the origin both factors are 1.5; a
    // clip at y 100 of height 50 then runs from row 855 up to row 930.
    const float sx = static_cast<float>(vp[2]) / area_.w, sy = static_cast<float>(vp[3]) / area_.h;
    const float left = static_cast<float>(vp[0]) + (static_cast<float>(rect->x) - area_.x) * sx;
    const float right = left + static_cast<float>(std::max(rect->w, 0)) * sx;
    const float top = static_cast<float>(vp[1] + vp[3]) - (static_cast<float>(rect->y) - area_.y) * sy;
    const float bottom = top - static_cast<float>(std::max(rect->h, 0)) * sy;
    const GLint x0 = static_cast<GLint>(std::lround(left)), y0 = static_cast<GLint>(std::lround(bottom));
    glEnable(GL_SCISSOR_TEST);
    // The edges are rounded first and the size taken from them, so clips that share an edge leave
    // neither gap nor overlap.
    glScissor(x0, y0, static_cast<GLsizei>(std::lround(right)) - x0, static_cast<GLsizei>(std::lround(top)) - y0);
}

// Sets the canvas rectangle that fills the viewport; null or an empty one restores the full 1280
// by 720 canvas. What was queued is drawn with the old area first.
void Painter::SetArea(const SDL_FRect* area) {
    Flush();
    area_ = area && area->w > 0 && area->h > 0 ? *area : SDL_FRect{0, 0, 1280, 720};
}

// For sources whose colour already holds its alpha. The mode is composed once and compared by
// value in ApplyState.
SDL_BlendMode Painter::Premultiplied() {
    static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

// Window pixels per canvas pixel, taken from the current viewport, so the answer depends on the
// target bound: 1920 across a 1280 wide area gives 1.5. A closed painter answers 1.
float Painter::PixelScale() const {
    GLint vp[4] = {0, 0, 0, 0};
    if (isOpen()) glGetIntegerv(GL_VIEWPORT, vp);
    return vp[2] > 0 ? static_cast<float>(vp[2]) / area_.w : 1.0f;
}

void Painter::ApplyState() {
    // The 3D pass may have left its own state: the 2D layer sets all it relies on.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // A batch without a picture samples nothing: on a software rasteriser that is most frames.
    const bool textured = slotCount_ > 0;
    (textured ? program_ : plainProgram_)->Use();
    glUniform4f(textured ? areaUniform_ : plainAreaUniform_, area_.x, area_.y, area_.w, area_.h);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // A vertex with slot n reads the texture on unit n - 1.
    for (int i = 0; i < slotCount_; ++i) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + i));
        glBindTexture(GL_TEXTURE_2D, slots_[i]);
    }
    glActiveTexture(GL_TEXTURE0);
    // This mode is made at run time and can't be a case label, so it is tested before the switch.
    if (blend_ == Premultiplied()) {
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBlendEquation(GL_FUNC_ADD);
        glEnable(GL_BLEND);
        return;
    }
    switch (blend_) {
        case SDL_BLENDMODE_NONE: glDisable(GL_BLEND); return;
        // Additive and modulate blending leave the target's alpha as it was; only its colour
        // changes.
        case SDL_BLENDMODE_ADD: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case SDL_BLENDMODE_MOD: glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE); break;
        case SDL_BLENDMODE_MUL:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        default: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
    glBlendEquation(GL_FUNC_ADD);
    glEnable(GL_BLEND);
}

void Painter::DrawRange(int first, int count) {
    // Indices count from the start of the batch, and 16 bits can't reach all 120000 vertices of
    // the ring, so ringVertex_ is added as the base vertex. The index offset is given in bytes.
    glDrawElementsBaseVertex(
        GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(ringIndex_ + first) * sizeof(std::uint16_t)), ringVertex_);
    ++drawCalls_;
}

// Long runs of opaque plain triangles go without blending: the same picture, and the software
// rasteriser then fills them without reading the frame back, and drops what an opaque triangle
// covers whole. Short opaque runs stay in the blended draw around them (blending an opaque
// pixel changes nothing), so the draw calls stay few.
void Painter::DrawRuns() {
    constexpr int kMinOpaqueRun = 64 * 3;  // indices
    const int n = static_cast<int>(indices_.size());
    auto opaque = [this](int t) {
        for (int k = 0; k < 3; ++k) {
            const Vertex& v = vertices_[indices_[static_cast<std::size_t>(t + k)]];
            // A textured vertex counts as not opaque, since the picture may have clear pixels even
            // when the tint has none.
            if (v.a != 255 || v.slot != 0) return false;
        }
        return true;
    };
    // Everything before blendedFrom has been drawn, which keeps the queue's painting order. With
    // 30 blended, 300 opaque and 60 blended indices the draws are 0 to 30, 30 to 330 and 330 to
    // 390; an opaque run of 90 would stay inside one blended draw.
    int blendedFrom = 0, t = 0;
    while (t < n) {
        if (!opaque(t)) {
            t += 3;
            continue;
        }
        int end = t + 3;
        while (end < n && opaque(end)) end += 3;
        if (end - t >= kMinOpaqueRun) {
            if (t > blendedFrom) {
                glEnable(GL_BLEND);
                DrawRange(blendedFrom, t - blendedFrom);
            }
            glDisable(GL_BLEND);
            DrawRange(t, end - t);
            blendedFrom = end;
        }
        t = end;
    }
    if (n > blendedFrom) {
        glEnable(GL_BLEND);
        DrawRange(blendedFrom, n - blendedFrom);
    }
    glEnable(GL_BLEND);
}

void Painter::Flush() {
    // Slots are emptied along with the lists, so the next batch starts numbering its textures
    // again.
    if (indices_.empty() || !isOpen()) {
        vertices_.clear();
        indices_.clear();
        slotCount_ = 0;
        return;
    }
    const int nv = static_cast<int>(vertices_.size()), ni = static_cast<int>(indices_.size());
    // Comes before the uploads below, because it binds the buffers they write to.
    ApplyState();
    // Each batch goes after the last one in the rings, so the driver never waits for a draw still
    // reading the buffers; when a ring is full both are renewed.
    if (ringVertex_ + nv > kRingVertices || ringIndex_ + ni > kRingIndices) {
        // Passing no data gives each buffer fresh storage, while draws already issued keep the old
        // contents. Both start again together, since one pair of offsets serves each draw.
        glBufferData(GL_ARRAY_BUFFER, kRingVertices * static_cast<GLsizeiptr>(sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, kRingIndices * static_cast<GLsizeiptr>(sizeof(std::uint16_t)), nullptr,
                     GL_STREAM_DRAW);
        ringVertex_ = ringIndex_ = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, ringVertex_ * static_cast<GLintptr>(sizeof(Vertex)),
                    nv * static_cast<GLsizeiptr>(sizeof(Vertex)), vertices_.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, ringIndex_ * static_cast<GLintptr>(sizeof(std::uint16_t)),
                    ni * static_cast<GLsizeiptr>(sizeof(std::uint16_t)), indices_.data());
    // Only in normal blending does an opaque pixel simply replace what is there; in the other
    // modes leaving blending out would change the picture.
    if (blend_ == SDL_BLENDMODE_BLEND) DrawRuns();
    else DrawRange(0, ni);
    ringVertex_ += nv;
    ringIndex_ += ni;
    // Unbound so that an index buffer bound elsewhere afterwards does not replace the one recorded
    // in vao_.
    glBindVertexArray(0);
    vertices_.clear();
    indices_.clear();
    slotCount_ = 0;
}

}  // namespace bus::sdl
