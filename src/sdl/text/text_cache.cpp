/*
 * Keeps rendered labels in a list ordered by last use, with a hash index pointing at its nodes.
 * Find moves a hit to the front; Insert replaces an equal key or evicts from the back before
 * adding. List and index change together, and textures are given up through Destroy.
 */
#include "sdl/text/text_cache.h"

#include <functional>

namespace bus::sdl {
namespace {

std::size_t Mix(std::size_t h, std::uint64_t v) {
    // boost-style combine on 64 bits; the text hash already spreads well.
    return h ^ (static_cast<std::size_t>(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

void Destroy(CachedText& value) {
    // An atlas texture is shared with other labels, so destroying it here would blank them too.
    if (!value.inAtlas) DestroyTexture(value.texture);
    value.texture = {};
}

}  // namespace

TextKey TextKey::Make(const void* context, std::string_view text, int sizePx, std::uint32_t rgba,
                      int maxWidthPx, TextAlign align) {
    TextKey key{context, text, sizePx, rgba, maxWidthPx, align, 0};
    std::size_t h = std::hash<std::string_view>{}(text);
    h = Mix(h, reinterpret_cast<std::uintptr_t>(context));
    h = Mix(h, static_cast<std::uint32_t>(sizePx));
    h = Mix(h, rgba);
    h = Mix(h, static_cast<std::uint32_t>(maxWidthPx));
    h = Mix(h, static_cast<std::uint64_t>(align));
    key.hash = h;
    return key;
}

bool TextKey::operator==(const TextKey& other) const {
    // The hash goes first and the text last, so most unequal keys are told apart without comparing
    // characters.
    return hash == other.hash && context == other.context && sizePx == other.sizePx &&
           rgba == other.rgba && maxWidthPx == other.maxWidthPx && align == other.align &&
           text == other.text;
}

TextCache::TextCache(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {
    index_.reserve(capacity_ + 1);
}

TextCache::~TextCache() { Clear(); }

const CachedText* TextCache::Find(const TextKey& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // Splicing relinks the node without copying it, so the iterator held in the index stays valid.
    lru_.splice(lru_.begin(), lru_, found->second);
    return &found->second->value;
}

const CachedText& TextCache::Insert(const TextKey& key, CachedText value) {
    if (const auto found = index_.find(key); found != index_.end()) {
        Entry& entry = *found->second;
        Destroy(entry.value);
        entry.value = value;
        lru_.splice(lru_.begin(), lru_, found->second);
        return entry.value;
    }
    if (index_.size() >= capacity_) {
        Entry& oldest = lru_.back();
        // The index entry goes before the node: its key views the string that pop_back destroys.
        index_.erase(oldest.key);
        Destroy(oldest.value);
        lru_.pop_back();
    }
    Entry& entry = lru_.emplace_front();
    entry.text.assign(key.text);
    entry.key = key;
    // Must precede the emplace below, or the index would view the caller's text, which may not
    // outlive the call.
    entry.key.text = entry.text;  // view into the node, which never moves
    entry.value = value;
    index_.emplace(entry.key, lru_.begin());
    return entry.value;
}

void TextCache::Clear() {
    for (Entry& entry : lru_) Destroy(entry.value);
    index_.clear();
    lru_.clear();
}

}  // namespace bus::sdl
