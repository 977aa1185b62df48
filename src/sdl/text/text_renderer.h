// Draws UTF-8 labels in any of the game's eleven languages to cached GL textures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <SDL2/SDL_pixels.h>

#include "sdl/render/gl/gl_texture.h"
#include "sdl/text/font_set.h"
#include "sdl/text/label_atlas.h"
#include "sdl/text/text_align.h"
#include "sdl/text/text_cache.h"
#include "sdl/text/text_rasterizer.h"

namespace bus::sdl {

struct RenderedText {
    GlTexture texture;  // empty: nothing to draw
    int w = 0;          // pixels
    int h = 0;
    int x = 0;          // the label's place in the texture
    int y = 0;
};

// The HUD redraws every label each frame, and laying out and shaping a line costs 0.1 to
// 0.2 ms, so labels are cached by (GL context, text, size, colour, width, alignment) and a
// texture is uploaded only when a label changes. A hit allocates nothing. The texture belongs to
// the cache: draw it in the frame you got it, and destroy or Clear() the TextRenderer while its
// GL context is still current.
class TextRenderer {
public:
    static constexpr std::size_t kDefaultCapacity = 512;
    static constexpr int kMaxSizePx = 512;

    explicit TextRenderer(FontSet& fonts, std::size_t capacity = kDefaultCapacity);

    // sizePx: font size in pixels (clamped to 1..512). maxWidthPx <= 0: no wrapping.
    // The texture is as wide as its widest line; place it in the label's rectangle with the
    // same alignment. Draws into the current GL context; nothing without one.
    RenderedText Render(std::string_view utf8, int sizePx,
                        SDL_Color color, int maxWidthPx, TextAlign align);

    // The shared atlas ran out of room: draw what is queued, then ResetAtlas() before the next
    // label, which starts it afresh (labels are then made again as they are drawn).
    bool atlasFull() const { return atlas_.full(); }
    void ResetAtlas();
    void Clear();
    std::size_t CachedCount() const { return cache_.Size(); }
    std::uint64_t Hits() const { return hits_; }
    std::uint64_t Misses() const { return misses_; }

private:
    TextRasterizer rasterizer_;
    TextCache cache_;
    LabelAtlas atlas_;
    std::uint64_t hits_ = 0;
    std::uint64_t misses_ = 0;
};

}  // namespace bus::sdl
