// One sound playing now, as the mixer lists it for the sound backend.
#pragma once
#include <cstdint>

namespace bus {

class AudioSource;
struct AudioClip;

struct AudioVoice {
    std::uint64_t serial = 0;  // unique per play, so a backend can tell a restart from a voice it has
    const AudioClip* clip = nullptr;
    const AudioSource* source = nullptr;
    float volume = 1;       // 0..1: the source's volume times the one-shot's scale
    float volumeScale = 1;  // the one-shot's own scale (1 for the source's clip)
    float pitch = 1;        // playback rate, 1 normal
    bool loop = false;
    bool oneShot = false;
    double startedAt = 0;   // mixer seconds
    double endsAt = 0;      // mixer seconds; unused when looping
};

}  // namespace bus
