/*
 * Packs label pictures into rows of one shared texture, made by the first Add that needs it. The
 * shelf fields describe the open row alone, and once a picture finds no room below it, full_ stays
 * set until Reset.
 */
#include "sdl/text/label_atlas.h"

#include <algorithm>
#include <vector>

namespace bus::sdl {

bool LabelAtlas::Add(const SDL_Surface* picture, int& x, int& y) {
    if (!picture || full_ || !Takes(picture->w, picture->h)) return false;
    const int w = picture->w + kGap, h = picture->h + kGap;
    // Two labels 1000 px wide take 1002 each with the gap; a third would pass 2048 and opens a
    // shelf below.
    if (shelfX_ + w > kWidth) {
        shelfY_ += shelfH_;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h > kHeight) {
        full_ = true;
        return false;
    }
    if (!texture_) {
        const std::vector<unsigned char> clear(static_cast<std::size_t>(kWidth) * kHeight * 4, 0);
        texture_ = MakeTexture(kWidth, kHeight, clear.data());
        if (!texture_) return false;
    }
    x = shelfX_;
    y = shelfY_;
    if (!UploadInto(texture_, picture, x, y)) return false;
    // Moved after the upload succeeds, so a failed one leaves its place free.
    shelfX_ += w;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

void LabelAtlas::Reset() {
    Release();  // made again, cleared, by the next Add
    shelfX_ = shelfY_ = shelfH_ = 0;
    full_ = false;
}

void LabelAtlas::Release() { DestroyTexture(texture_); }

}  // namespace bus::sdl
