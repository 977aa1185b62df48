// Hands out audio clips by name, each at one address for the life of the bank.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace bus {

class AudioClipBank {
public:
    // The bank the scenes share: clips are content and outlive scene loads.
    static AudioClipBank& Shared();

    // Makes or updates a clip (the length, seconds); its address and id stay the same.
    const AudioClip* Define(std::string_view name, double lengthSeconds);
    const AudioClip* Find(std::string_view name) const;  // nullptr when unknown
    const AudioClip* FindById(int id) const;             // nullptr when unknown
    std::size_t size() const { return clips_.size(); }

private:
    std::deque<AudioClip> clips_;  // a deque keeps addresses when it grows; index = id - 1
    std::map<std::string, AudioClip*, std::less<>> byName_;
};

}  // namespace bus
