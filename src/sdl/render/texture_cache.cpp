#include "sdl/render/texture_cache.h"

#include <SDL2/SDL_image.h>

namespace bus::sdl {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    Clear();
    renderer_ = renderer;
}

void TextureCache::Clear() {
    for (auto& [sprite, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
}

SDL_Texture* TextureCache::Get(const Sprite* sprite) {
    if (!sprite || sprite->file.empty() || !renderer_) return nullptr;
    auto it = entries_.find(sprite);
    if (it != entries_.end() && it->second.file == sprite->file) return it->second.texture;
    if (it != entries_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
    const bool absolute = sprite->file.front() == '/';
    const std::string path = absolute || contentDir_.empty() ? sprite->file : contentDir_ + "/" + sprite->file;
    SDL_Texture* texture = IMG_LoadTexture(renderer_, path.c_str());
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entries_[sprite] = Entry{sprite->file, texture};
    return texture;
}

}  // namespace bus::sdl
