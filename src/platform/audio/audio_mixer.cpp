/*
 * Keeps one list of playing voices and a clock that stops during a pause. Start appends a voice
 * with a fixed end time, Update drops the ended ones and copies volume and pitch from their
 * sources. Ends are compared with now(), so a pause delays them without touching a voice. Voices
 * hold bare source pointers, which AudioSource has removed through StopSource when it is disabled.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace bus {

namespace {
constexpr float kMinPitch = 0.01f;  // slower than this and a clip would outlast the level
}

AudioMixer& AudioMixer::Of(Engine& engine) {
    if (engine.audio) return *engine.audio;
    GameObject* holder = engine.CreateObject("AudioMixer");
    engine.KeepAlive(holder);
    auto* mixer = holder->AddComponent<AudioMixer>();
    mixer->engine_ = &engine;
    engine.audio = mixer;
    return *mixer;
}

AudioMixer::AudioMixer() { voices_.reserve(kMaxVoices); }

AudioMixer::~AudioMixer() {
    if (engine_ && engine_->audio == this) engine_->audio = nullptr;
}

// Paused at real second 10 and resumed at 14, the clock reads 10 throughout, pausedTotal_ becomes
// 4, and real second 15 reads as 11.
double AudioMixer::now() const {
    double real = paused_ ? pausedAt_ : engine().time().realTime;
    return real - pausedTotal_;
}

void AudioMixer::SetPaused(bool paused) {
    // A repeated call must change nothing: a second pause would overwrite pausedAt_, a second
    // resume would add the same span again.
    if (paused == paused_) return;
    double real = engine().time().realTime;
    if (paused)
        pausedAt_ = real;
    else
        pausedTotal_ += real - pausedAt_;
    paused_ = paused;
}

void AudioMixer::Prune() {
    std::erase_if(voices_, [this](const AudioVoice& v) { return !Running(v); });
}

void AudioMixer::Update() {
    Prune();
    for (AudioVoice& v : voices_) {
        if (!v.source) continue;
        v.volume = Clamp01(v.source->volume) * v.volumeScale;
        v.pitch = v.source->pitch;
    }
}

bool AudioMixer::Start(const AudioSource& source, const AudioClip& clip, float volumeScale,
                       bool oneShot) {
    // A source's own clip does start while paused: now() stands still, so its whole length is left
    // at the resume.
    if (oneShot && paused_) return false;
    Prune();
    if (!oneShot)  // a source plays one clip of its own: playing again starts it over
        std::erase_if(voices_, [&](const AudioVoice& v) { return v.source == &source && !v.oneShot; });
    // Voices stay in the order they were started, so the first one-shot found is the oldest; with
    // none, the oldest voice goes.
    if (voices_.size() >= kMaxVoices) {
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const AudioVoice& v) { return v.oneShot; });
        voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
    }
    AudioVoice v;
    v.serial = nextSerial_++;
    v.clip = &clip;
    v.source = &source;
    v.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    v.volume = Clamp01(source.volume) * v.volumeScale;
    v.pitch = source.pitch;
    v.loop = !oneShot && source.loop;
    v.oneShot = oneShot;
    // A clip of 3 seconds at pitch 0.5 ends 6 seconds on; at pitch 0 kMinPitch applies and makes
    // it 300.
    v.startedAt = now();
    // The length is fixed at the start: a pitch changed later bends the sound, not its end.
    v.endsAt = v.startedAt + clip.length / std::max(std::fabs(source.pitch), kMinPitch);
    voices_.push_back(v);
    if (oneShot) {
        if (auto it = oneShots_.find(clip.name); it != oneShots_.end())
            ++it->second;
        else
            oneShots_.emplace(clip.name, 1);
    }
    return true;
}

void AudioMixer::StopSource(const AudioSource& source) {
    std::erase_if(voices_, [&](const AudioVoice& v) { return v.source == &source; });
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
    // Start leaves a source at most one voice of its own, so the first match decides.
    for (const AudioVoice& v : voices_)
        if (v.source == &source && !v.oneShot) return Running(v);
    return false;
}

int AudioMixer::oneShotCount(std::string_view clipName) const {
    auto it = oneShots_.find(clipName);
    return it == oneShots_.end() ? 0 : it->second;
}

}  // namespace bus
