// One large texture that the cached labels share, so the whole HUD's text batches with its
// shapes into a few draw calls instead of one per label.
#pragma once
#include <SDL2/SDL_surface.h>

#include "sdl/render/gl/gl_texture.h"

namespace bus::sdl {

// Labels are packed on shelves, left to right, a new shelf when a row is full. Space is never
// taken back one label at a time: when a label finds no room the atlas says it is full, and its
// owner starts it afresh at a moment when nothing queued for drawing still points into it.
class LabelAtlas {
public:
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 1024;
    static constexpr int kGap = 2;  // transparent pixels between labels, so smoothing never bleeds

    ~LabelAtlas() { Release(); }

    // Labels this large get a texture of their own instead.
    static bool Takes(int w, int h) { return w + kGap <= kWidth && h + kGap <= kHeight / 4; }
    // Copies the picture in and gives its place; false (and full() from then on) without room.
    bool Add(const SDL_Surface* picture, int& x, int& y);
    bool full() const { return full_; }
    const GlTexture& texture() const { return texture_; }

    void Reset();    // empty again, the texture cleared
    void Release();  // the texture freed; the context must be current

private:
    GlTexture texture_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    bool full_ = false;
};

}  // namespace bus::sdl
