/*
 * Finds or makes materials by name; the deque owns them and the map only points into it.
 */
#include "platform/anim/material.h"

namespace bus {

MaterialBank& MaterialBank::Shared() {
    static MaterialBank bank;
    return bank;
}

Material* MaterialBank::Get(std::string_view name, const Sprite* texture) {
    if (Material* found = Find(name)) return found;
    Material& m = materials_.emplace_back();
    m.name = std::string(name);
    m.mainTexture = texture;
    byName_.emplace(m.name, &m);
    return &m;
}

Material* MaterialBank::Find(std::string_view name) {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void MaterialBank::Clear() {
    // Pointers handed out by Get or Find are invalid after this, so no renderer may still use
    // them.
    byName_.clear();
    materials_.clear();
}

}  // namespace bus
