/*
 * Synthesises the game's sound and feeds it to an SDL audio device. The main thread hands over
 * voices through Submit, as a numbered snapshot under a mutex, and engine state through SetEngine,
 * as atomics. SDL's audio thread enters at Callback, which calls Mix; Mix first takes the newest
 * snapshot into its own slots, then renders sample by sample.
 */
#include "sdl/audio/sound_synth.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "sdl/audio/alsa_quiet.h"

namespace bus::sdl {

// The engine voice is started once and kept; engineGain_ in Mix decides whether it is heard.
SoundSynth::SoundSynth() { engine_.Start(SoundKind::Engine, 1, 1, 1); }

SoundSynth::~SoundSynth() { Close(); }

void SoundSynth::SetSampleRate(int hz) { sampleRate_ = std::clamp(hz, 8000, 192000); }

bool SoundSynth::Open() {
    // Opening again first releases the earlier device, so Open may be called repeatedly.
    Close();
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("cannot start audio: ") + SDL_GetError();
        return false;
    }
    audioStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate_;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SoundSynth::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device really takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error_ = std::string("cannot open an audio device: ") + SDL_GetError();
        // Undoes the subsystem start above. The error text is read before this, while it still
        // describes the failed open.
        Close();
        return false;
    }
    sampleRate_ = have.freq;
    channels_ = have.channels;
    // SDL opens a device paused, so the callback begins only here, after the rate and channel
    // count are stored.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SoundSynth::Close() {
    // The device goes before the subsystem, and SDL lets a running callback finish first. The flag
    // pairs each quit with one successful start, as SDL counts them, so a second Close does
    // nothing.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
}

void SoundSynth::SetEngine(bool running, float rpm, float load) {
    // The three values are stored separately, so the audio thread may briefly see a new rpm with
    // an old load. A NaN or infinite input becomes 0 and never reaches the synthesis.
    engineRunning_.store(running, std::memory_order_relaxed);
    engineRpm_.store(std::isfinite(rpm) ? rpm : 0.0f, std::memory_order_relaxed);
    engineLoad_.store(std::isfinite(load) ? load : 0.0f, std::memory_order_relaxed);
}

void SoundSynth::Submit(const AudioMixer& mixer) {
    // Names are matched here, on the main thread, once per clip.
    Snapshot next;
    for (const AudioVoice& v : mixer.voices()) {
        // Voices beyond kMaxVoices are left out, in the mixer's order.
        if (!v.clip || next.count >= kMaxVoices) continue;
        const auto id = static_cast<std::size_t>(std::max(v.clip->id, 0));
        // -1 marks a clip whose name has not been matched yet.
        if (id >= kindByClip_.size()) kindByClip_.resize(id + 1, -1);
        if (kindByClip_[id] < 0) kindByClip_[id] = static_cast<std::int8_t>(SoundKindForClip(v.clip->name));
        // Volume and pitch are forced into range, so a pitch of 0 becomes 0.05. A loop length of 0
        // marks a voice that does not loop.
        next.voices[next.count++] = {v.serial, static_cast<SoundKind>(kindByClip_[id]), std::clamp(v.volume, 0.0f, 1.0f),
                                     std::clamp(v.pitch, 0.05f, 4.0f), v.loop ? static_cast<float>(v.clip->length) : 0.0f};
    }
    next.paused = mixer.paused();
    // The snapshot is built before locking, so the audio thread waits for no more than a copy.
    std::lock_guard<std::mutex> lock(mutex_);
    next.version = pending_.version + 1;
    pending_ = next;
}

void SoundSynth::TakeSnapshot() {
    std::lock_guard<std::mutex> lock(mutex_);
    // An unchanged version means nothing new was submitted, and the slots carry on as they are.
    if (pending_.version == current_.version) return;
    current_ = pending_;
    // Voices no longer listed fade out; new ones take a free slot.
    for (SynthVoice& slot : slots_) {
        // Serial 0 marks a free slot, and a release of 0 or more one that is already fading.
        if (slot.serial == 0 || slot.release >= 0) continue;
        bool listed = false;
        for (std::size_t i = 0; i < current_.count && !listed; ++i) listed = current_.voices[i].serial == slot.serial;
        if (!listed) slot.release = 1;
    }
    for (std::size_t i = 0; i < current_.count; ++i) {
        const Entry& e = current_.voices[i];
        SynthVoice* found = nullptr;
        // Voices are matched by serial, so one that is already playing gets its new volume and
        // pitch without restarting.
        for (SynthVoice& slot : slots_)
            if (slot.serial == e.serial) found = &slot;
        if (found) {
            found->volume = e.volume;
            found->pitch = e.pitch;
            continue;
        }
        for (SynthVoice& slot : slots_)
            if (slot.serial == 0) {
                slot.Start(e.kind, e.serial, e.volume, e.pitch);
                slot.loopSeconds = e.loopSeconds;
                break;
            }
    }
}

void SoundSynth::Mix(float* out, int frames, int channels) {
    if (!out || frames <= 0 || channels <= 0) return;
    TakeSnapshot();
    std::fill(out, out + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.0f);
    // The snapshot is taken before this test, so a resume is noticed. While paused the buffer
    // stays silent and no voice is rendered.
    if (current_.paused) return;
    const float sr = static_cast<float>(sampleRate_);
    const float rpm = engineRpm_.load(std::memory_order_relaxed);
    const float load = engineLoad_.load(std::memory_order_relaxed);
    const float engineGoal = engineRunning_.load(std::memory_order_relaxed) ? 1.0f : 0.0f;
    for (int f = 0; f < frames; ++f) {
        float s = 0;
        for (SynthVoice& slot : slots_) {
            if (slot.serial == 0) continue;
            // A finished voice frees its slot here, for a later snapshot to reuse.
            if (slot.Finished(sr)) {
                slot.serial = 0;
                continue;
            }
            s += slot.Render(sr, rpm, load);
        }
        // Eases the gain towards its goal over about 0.15 s: at 48000 Hz each sample closes 1/7200
        // of the gap, so starting or stopping the engine does not click.
        engineGain_ += (engineGoal - engineGain_) * (1.0f / (0.15f * sr));
        if (engineGain_ > 1e-4f) s += engineGain_ * engine_.Render(sr, rpm, load);
        // A soft limit keeps a crash over the horn over the engine from clipping harshly.
        s = std::tanh(s * masterVolume);
        float* frame = out + static_cast<std::size_t>(f) * static_cast<std::size_t>(channels);
        for (int c = 0; c < channels; ++c) frame[c] = s;
    }
}

void SoundSynth::Callback(void* self, Uint8* stream, int bytes) {
    auto* synth = static_cast<SoundSynth*>(self);
    // The byte count covers all channels: 8192 bytes in stereo are 2048 floats, or 1024 frames.
    const int channels = std::max(synth->channels_, 1);
    synth->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)) / channels, channels);
}

}  // namespace bus::sdl
