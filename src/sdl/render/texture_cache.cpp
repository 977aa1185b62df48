/*
 * Looks sprites up by address, loads on a miss or a changed file name, and destroys textures only
 * while marked live.
 */
#include "sdl/render/texture_cache.h"

#include <SDL2/SDL_image.h>

#include "sdl/text/surface_ptr.h"

namespace bus::sdl {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::SetLive(bool live) {
    // Clear must run before live_ drops, since it skips DestroyTexture once live_ is false.
    if (!live) Clear();
    live_ = live;
}

void TextureCache::Clear() {
    if (live_)
        for (auto& [sprite, entry] : entries_) DestroyTexture(entry.texture);
    entries_.clear();
}

const GlTexture* TextureCache::Get(const Sprite* sprite) {
    if (!sprite || sprite->file.empty() || !live_) return nullptr;
    auto it = entries_.find(sprite);
    if (it != entries_.end() && it->second.file == sprite->file) return it->second.texture ? &it->second.texture : nullptr;
    if (it != entries_.end()) DestroyTexture(it->second.texture);
    const bool absolute = sprite->file.front() == '/';
    const std::string path = absolute || contentDir_.empty() ? sprite->file : contentDir_ + "/" + sprite->file;
    SurfacePtr picture(IMG_Load(path.c_str()));
    Entry& entry = entries_[sprite];
    // Stored even when the texture is empty, so later calls return null without reading the disk.
    entry = Entry{sprite->file, UploadTexture(picture.get())};
    return entry.texture ? &entry.texture : nullptr;
}

}  // namespace bus::sdl
