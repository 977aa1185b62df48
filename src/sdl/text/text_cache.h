// Least-recently-used store of rendered label textures, looked up without allocating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "sdl/render/gl/gl_texture.h"

#include "sdl/text/text_align.h"

namespace bus::sdl {

// What a label is drawn from. `text` is only viewed; the hash is computed once in Make.
struct TextKey {
    const void* context = nullptr;  // the GL context the texture lives in
    std::string_view text;
    int sizePx = 0;
    std::uint32_t rgba = 0;
    int maxWidthPx = 0;
    TextAlign align = TextAlign::Left;
    std::size_t hash = 0;

    static TextKey Make(const void* context, std::string_view text, int sizePx,
                        std::uint32_t rgba, int maxWidthPx, TextAlign align);
    bool operator==(const TextKey& other) const;
};

struct CachedText {
    GlTexture texture;  // empty for a label with nothing to draw
    int w = 0;
    int h = 0;
    int x = 0;  // where in the texture the label starts (the shared atlas holds many)
    int y = 0;
    bool inAtlas = false;  // the atlas owns the texture, not this entry
};

// The index maps keys whose text views point into the entry's own string; list nodes never
// move, so those views stay valid until the entry is evicted. A hit is one hash-table probe
// and a list splice: no allocation. The cache owns the textures of its own (not the atlas's) and
// destroys them on eviction, Clear() and destruction, so it must go before their GL context.
class TextCache {
public:
    explicit TextCache(std::size_t capacity);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Marks the entry most recently used; null on a miss.
    const CachedText* Find(const TextKey& key);
    // Takes ownership of value.texture; evicts the least recently used entry when full.
    const CachedText& Insert(const TextKey& key, CachedText value);
    void Clear();
    std::size_t Size() const { return index_.size(); }
    std::size_t Capacity() const { return capacity_; }

private:
    struct Entry {
        std::string text;
        TextKey key;
        CachedText value;
    };
    struct KeyHash {
        std::size_t operator()(const TextKey& k) const { return k.hash; }
    };
    using List = std::list<Entry>;

    std::size_t capacity_;
    List lru_;  // most recent first
    std::unordered_map<TextKey, List::iterator, KeyHash> index_;
};

}  // namespace bus::sdl
