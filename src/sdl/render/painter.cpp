#include "sdl/render/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace bus::sdl {

namespace {
constexpr int kFlushVertices = 30000;  // keeps one batch well within what every backend takes
}

Point2 ScreenDirection(float degrees) {
    const float r = degrees * kDeg2Rad;
    return {std::sin(r), -std::cos(r)};
}

int Painter::SegmentsFor(float radius) {
    return std::clamp(static_cast<int>(std::sqrt(std::max(radius, 0.0f)) * 4.0f), 8, 96);
}

void Painter::SetRenderer(SDL_Renderer* renderer) {
    Flush();
    renderer_ = renderer;
}

void Painter::Reserve(int vertices) {
    if (static_cast<int>(vertices_.size()) + vertices > kFlushVertices) Flush();
}

int Painter::AddVertex(Point2 p, SDL_Color c) {
    vertices_.push_back(SDL_Vertex{{p.x, p.y}, c, {0, 0}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Painter::Triangle(Point2 a, Point2 b, Point2 c, SDL_Color colour) { Triangle(a, b, c, colour, colour, colour); }

void Painter::Triangle(Point2 a, Point2 b, Point2 c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
    Reserve(3);
    const int i = AddVertex(a, ca);
    AddVertex(b, cb);
    AddVertex(c, cc);
    indices_.insert(indices_.end(), {i, i + 1, i + 2});
}

void Painter::Quad(Point2 a, Point2 b, Point2 c, Point2 d, SDL_Color colour) {
    Reserve(4);
    const int i = AddVertex(a, colour);
    AddVertex(b, colour);
    AddVertex(c, colour);
    AddVertex(d, colour);
    indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void Painter::Convex(const Point2* points, int count, SDL_Color colour) {
    if (count < 3) return;
    Reserve(count);
    const int first = AddVertex(points[0], colour);
    for (int k = 1; k < count; ++k) AddVertex(points[k], colour);
    for (int k = 1; k + 1 < count; ++k) indices_.insert(indices_.end(), {first, first + k, first + k + 1});
}

void Painter::Rect(float x, float y, float w, float h, SDL_Color colour) {
    if (w <= 0 || h <= 0) return;
    Quad({x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, colour);
}

void Painter::GradientRect(float x, float y, float w, float h, SDL_Color top, SDL_Color bottom) {
    if (w <= 0 || h <= 0) return;
    Reserve(4);
    const int i = AddVertex({x, y}, top);
    AddVertex({x + w, y}, top);
    AddVertex({x + w, y + h}, bottom);
    AddVertex({x, y + h}, bottom);
    indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void Painter::RectOutline(float x, float y, float w, float h, float t, SDL_Color colour) {
    if (w <= 0 || h <= 0) return;
    t = std::min({t, w / 2, h / 2});
    Rect(x, y, w, t, colour);
    Rect(x, y + h - t, w, t, colour);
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
    const int segments =
        std::max(1, static_cast<int>(std::ceil(SegmentsFor(outer) * std::fabs(sweepDeg) / 360.0f)));
    Reserve(2 * (segments + 1));
    if (inner <= 0.5f) {
        const int c = AddVertex(centre, colour);
        for (int s = 0; s <= segments; ++s)
            AddVertex(centre + ScreenDirection(startDeg + sweepDeg * s / segments) * outer, colour);
        for (int s = 0; s < segments; ++s) indices_.insert(indices_.end(), {c, c + 1 + s, c + 2 + s});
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
        indices_.insert(indices_.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
    }
}

void Painter::Glow(Point2 centre, float radius, SDL_Color middle, SDL_Color rim) {
    if (radius <= 0) return;
    const int segments = SegmentsFor(radius);
    Reserve(segments + 2);
    const int c = AddVertex(centre, middle);
    for (int s = 0; s <= segments; ++s) AddVertex(centre + ScreenDirection(360.0f * s / segments) * radius, rim);
    for (int s = 0; s < segments; ++s) indices_.insert(indices_.end(), {c, c + 1 + s, c + 2 + s});
}

void Painter::Cone(Point2 apex, float directionDeg, float halfAngleDeg, float length, SDL_Color apexColour,
                   SDL_Color rimColour) {
    if (length <= 0 || halfAngleDeg <= 0) return;
    constexpr int kSegments = 10;
    Reserve(kSegments + 2);
    const int c = AddVertex(apex, apexColour);
    for (int s = 0; s <= kSegments; ++s) {
        const float deg = directionDeg - halfAngleDeg + 2 * halfAngleDeg * s / kSegments;
        AddVertex(apex + ScreenDirection(deg) * length, rimColour);
    }
    for (int s = 0; s < kSegments; ++s) indices_.insert(indices_.end(), {c, c + 1 + s, c + 2 + s});
}

void Painter::Line(Point2 a, Point2 b, float width, SDL_Color colour) {
    const Point2 d = b - a;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len < 1e-4f || width <= 0) return;
    const Point2 n{-d.y / len * width / 2, d.x / len * width / 2};
    Quad(a + n, b + n, b - n, a - n, colour);
}

void Painter::Texture(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color modulate) {
    if (!texture || !renderer_) return;
    Flush();
    SDL_SetTextureColorMod(texture, modulate.r, modulate.g, modulate.b);
    SDL_SetTextureAlphaMod(texture, modulate.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++drawCalls_;
}

void Painter::TexturePie(SDL_Texture* texture, const SDL_FRect& dst, float startDeg, float sweepDeg,
                         SDL_Color modulate) {
    if (!texture || !renderer_ || sweepDeg == 0) return;
    Flush();
    // The fan reaches past the rectangle's corners; the vertices are then pulled back onto its
    // edges, so the picture is cut by the sector and nothing is stretched.
    constexpr int kSegments = 48;
    const Point2 c{dst.x + dst.w / 2, dst.y + dst.h / 2};
    const float reach = std::sqrt(dst.w * dst.w + dst.h * dst.h);
    const int segments = std::max(1, static_cast<int>(kSegments * std::fabs(sweepDeg) / 360.0f));
    auto vertex = [&](Point2 p) {
        p.x = std::clamp(p.x, dst.x, dst.x + dst.w);
        p.y = std::clamp(p.y, dst.y, dst.y + dst.h);
        return SDL_Vertex{{p.x, p.y}, modulate, {(p.x - dst.x) / dst.w, (p.y - dst.y) / dst.h}};
    };
    vertices_.push_back(vertex(c));
    for (int s = 0; s <= segments; ++s)
        vertices_.push_back(vertex(c + ScreenDirection(startDeg + sweepDeg * s / segments) * reach));
    for (int s = 0; s < segments; ++s) indices_.insert(indices_.end(), {0, 1 + s, 2 + s});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void Painter::SetBlendMode(SDL_BlendMode mode) {
    if (mode == blend_) return;
    Flush();
    blend_ = mode;
}

void Painter::SetClip(const SDL_Rect* rect) {
    Flush();
    if (renderer_) SDL_RenderSetClipRect(renderer_, rect);
}

void Painter::Flush() {
    if (indices_.empty() || !renderer_) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    if (blend_ != SDL_BLENDMODE_BLEND) {
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++drawCalls_;
    } else {
        // Runs of opaque triangles go without blending: the same picture, and the software
        // renderer fills them directly instead of blending every pixel.
        const int n = static_cast<int>(indices_.size());
        auto opaque = [this](int t) {
            return vertices_[static_cast<std::size_t>(indices_[static_cast<std::size_t>(t)])].color.a == 255 &&
                   vertices_[static_cast<std::size_t>(indices_[static_cast<std::size_t>(t + 1)])].color.a == 255 &&
                   vertices_[static_cast<std::size_t>(indices_[static_cast<std::size_t>(t + 2)])].color.a == 255;
        };
        int start = 0;
        while (start < n) {
            const bool solid = opaque(start);
            int end = start + 3;
            while (end < n && opaque(end) == solid) end += 3;
            SDL_SetRenderDrawBlendMode(renderer_, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data() + start, end - start);
            ++drawCalls_;
            start = end;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace bus::sdl
