/*
 * Looks up clips by name through the map or by number through the deque; Define is the one place
 * that adds or changes them.
 */
#include "platform/audio/audio_clip_bank.h"

namespace bus {

AudioClipBank& AudioClipBank::Shared() {
    static AudioClipBank bank;
    return bank;
}

const AudioClip* AudioClipBank::Define(std::string_view name, double lengthSeconds) {
    AudioClip* clip = nullptr;
    if (auto it = byName_.find(name); it != byName_.end()) {
        clip = it->second;
    } else {
        clip = &clips_.emplace_back();
        clip->name = std::string(name);
        // The size already includes the new clip, so the first gets 1. FindById relies on clips
        // never being removed.
        clip->id = static_cast<int>(clips_.size());
        byName_.emplace(clip->name, clip);
    }
    // Negative lengths and NaN both fail the comparison and become 0.
    clip->length = lengthSeconds > 0 ? lengthSeconds : 0;
    return clip;
}

const AudioClip* AudioClipBank::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const AudioClip* AudioClipBank::FindById(int id) const {
    return id >= 1 && id <= static_cast<int>(clips_.size()) ? &clips_[id - 1] : nullptr;
}

}  // namespace bus
