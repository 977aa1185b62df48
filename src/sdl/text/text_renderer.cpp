/*
 * Turns a label into a place in a GL texture, rasterising only when the cache has no entry for
 * these inputs in the current context. On a miss the surface goes into the shared atlas, or into a
 * texture of its own when the atlas does not take it. Cached entries hold atlas positions, so
 * cache and atlas are emptied together.
 */
#include "sdl/text/text_renderer.h"

#include <SDL2/SDL_video.h>

#include <algorithm>

namespace bus::sdl {

TextRenderer::TextRenderer(FontSet& fonts, std::size_t capacity)
    : rasterizer_(fonts), cache_(capacity) {}

RenderedText TextRenderer::Render(std::string_view utf8, int sizePx, SDL_Color color, int maxWidthPx,
                                  TextAlign align) {
    const void* context = SDL_GL_GetCurrentContext();
    if (context == nullptr) return {};
    sizePx = std::clamp(sizePx, 1, kMaxSizePx);
    // Makes -5 and 0 the same key, since both mean no wrapping.
    maxWidthPx = std::max(maxWidthPx, 0);
    const std::uint32_t rgba = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) |
                               (std::uint32_t{color.b} << 8) | color.a;
    const TextKey key = TextKey::Make(context, utf8, sizePx, rgba, maxWidthPx, align);
    if (const CachedText* hit = cache_.Find(key)) {
        ++hits_;
        return {hit->texture, hit->w, hit->h, hit->x, hit->y};
    }
    ++misses_;
    // Stays empty when the rasteriser returns null, and is cached like that, so a blank label is
    // not laid out again each frame.
    CachedText made;
    if (SurfacePtr surface = rasterizer_.Render(utf8, sizePx, color, maxWidthPx, align)) {
        if (atlas_.Add(surface.get(), made.x, made.y)) {
            made.texture = atlas_.texture();
            made.inAtlas = true;
        } else {
            made.texture = UploadTexture(surface.get());
        }
        if (!made.texture) return {};  // not cached: the next frame tries again
        made.w = surface->w;
        made.h = surface->h;
    }
    const CachedText& stored = cache_.Insert(key, made);
    return {stored.texture, stored.w, stored.h, stored.x, stored.y};
}

void TextRenderer::ResetAtlas() {
    cache_.Clear();
    atlas_.Reset();
}

void TextRenderer::Clear() {
    cache_.Clear();
    atlas_.Release();
    atlas_.Reset();
}

}  // namespace bus::sdl
