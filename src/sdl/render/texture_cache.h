// Loads the PNG pictures of sprites once into GL textures and keeps them while the context lives.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/ui/sprite.h"
#include "sdl/render/gl/gl_texture.h"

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

    // Live: a GL context is current and pictures may be uploaded. Leaving it releases them
    // (the context must still be current then).
    void SetLive(bool live);
    void SetContentDir(std::string dir) { contentDir_ = std::move(dir); }

    // The sprite's picture, or null when it has no file or the file cannot be read.
    const GlTexture* Get(const Sprite* sprite);
    void Clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string file;
        GlTexture texture;
    };
    bool live_ = false;
    std::string contentDir_;
    std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace bus::sdl
