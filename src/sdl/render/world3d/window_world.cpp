/*
 * Draws the world in a GL context of its own, reads the pixels back and copies them through a
 * streaming texture onto the caller's renderer. The context is opened by the first Draw and must
 * be current whenever the world touches GL.
 */
#include "sdl/render/world3d/window_world.h"

#include <algorithm>

namespace bus::sdl {

void WindowWorld::SetCity(const CityGeometry& city) {
    if (gl_.framebuffer()) gl_.MakeCurrent();
    world_.SetCity(city);
}

bool WindowWorld::Start() {
    // A failed start is remembered, so later frames do not try again until Release clears it.
    if (failed_) return false;
    if (world_.ready()) return true;
    // Init runs only once the context has opened, as it needs one.
    if (!gl_.Open(64, 64) || !world_.Init()) {
        error_ = gl_.error().empty() ? world_.error() : gl_.error();
        failed_ = true;
        return false;
    }
    return true;
}

bool WindowWorld::Draw(const Engine& engine, const FrameView& frame, SDL_Renderer* renderer, int widthPx,
                       int heightPx, float dt) {
    widthPx = std::max(widthPx, 16);
    heightPx = std::max(heightPx, 16);
    if (!renderer || !Start()) return false;
    gl_.MakeCurrent();
    if (!gl_.Resize(widthPx, heightPx)) return false;
    world_.Draw(engine, frame, {gl_.framebuffer(), 0, 0, widthPx, heightPx}, dt);
    gl_.ReadPixels(pixels_);
    if (pictureOwner_ != renderer || pictureW_ != widthPx || pictureH_ != heightPx) {
        // A texture of another renderer is left alone, because SDL destroys textures along with
        // their renderer.
        if (picture_ && pictureOwner_ == renderer) SDL_DestroyTexture(picture_);
        picture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, widthPx, heightPx);
        pictureOwner_ = renderer;
        pictureW_ = widthPx;
        pictureH_ = heightPx;
    }
    if (!picture_) return false;
    SDL_UpdateTexture(picture_, nullptr, pixels_.data(), widthPx * 4);
    SDL_RenderCopy(renderer, picture_, nullptr, nullptr);
    return true;
}

void WindowWorld::Release() {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    pictureOwner_ = nullptr;
    pictureW_ = pictureH_ = 0;
    if (world_.ready()) {
        // The world's GL objects have to go while their context is current, before it is closed
        // below.
        gl_.MakeCurrent();
        world_.Release();
    }
    gl_.Close();
    failed_ = false;
}

}  // namespace bus::sdl
