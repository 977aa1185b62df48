// Loads the PNG pictures of sprites once per renderer and keeps them for the renderer's life.
#pragma once
#include <SDL2/SDL_render.h>

#include <string>
#include <unordered_map>

#include "platform/ui/sprite.h"

namespace bus::sdl {

// Sprites never move (the bank keeps them), so their address is the key; the file name is kept
// too, so a sprite given another picture is loaded again. A file that fails to load is noted and
// not tried again every frame: the sprite's colour stands in for it.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void SetRenderer(SDL_Renderer* renderer);  // clears what another renderer made
    void SetContentDir(std::string dir) { contentDir_ = std::move(dir); }

    // The sprite's picture, or null when it has no file or the file cannot be read.
    SDL_Texture* Get(const Sprite* sprite);
    void Clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string file;
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_ = nullptr;
    std::string contentDir_;
    std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace bus::sdl
