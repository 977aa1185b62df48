// A sound emitter on a scene object: its own clip (played, looped, stopped) and one-shots that
// overlap it. A source that is hidden or disabled falls silent.
#pragma once
#include "platform/core/component.h"

namespace bus {

struct AudioClip;

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback rate
    bool loop = false;

    // Starts `clip` from its beginning (again, if it was playing). Needs the source shown and
    // enabled and a clip; while audio is paused it waits, frozen at its start.
    void Play();
    void Stop();  // its clip and its one-shots
    // Plays `oneShot` once over whatever plays already; `clip` is left as it is.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    // Its own clip has time left (a looping one always has), on the mixer's clock: real time
    // that stands still while audio is paused.
    bool isPlaying() const;

    void OnDisabled() override;
};

}  // namespace bus
