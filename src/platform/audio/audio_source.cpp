#include "platform/audio/audio_source.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"

namespace bus {

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    AudioMixer::Of(engine()).Start(*this, *clip, 1.0f, false);
}

void AudioSource::Stop() {
    if (AudioMixer* mixer = engine().audio) mixer->StopSource(*this);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    AudioMixer::Of(engine()).Start(*this, *oneShot, volumeScale, true);
}

bool AudioSource::isPlaying() const {
    const AudioMixer* mixer = engine().audio;
    return mixer && mixer->IsPlaying(*this);
}

// Not through Of(): a source going away during teardown must not make a mixer.
void AudioSource::OnDisabled() { Stop(); }

}  // namespace bus
