// The game's sound: an SDL audio device playing the mixer's voices as synthesised sounds, and
// an engine note whose pitch follows the bus's engine speed.
#pragma once
#include <SDL2/SDL_audio.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "sdl/audio/synth_voice.h"

namespace bus {
class AudioMixer;
}

namespace bus::sdl {

// Threads: Submit and SetEngine run on the main thread, Mix on SDL's audio thread. Submit copies
// the mixer's voice list (at most kMaxVoices, plain numbers) into a pending snapshot under a
// mutex held for that copy only; Mix takes it under the same mutex when it has changed, then
// renders from its own voice slots without locking, allocating or touching engine objects.
// Voices are matched by the mixer's serial: a new serial starts a slot, a serial gone from the
// list fades out in 30 ms. While the mixer is paused the output is silent and every voice keeps
// its place, as the mixer's own clock does.
//
// Open() is the only call that touches an audio device; a headless run never makes one, and the
// tests call Mix directly.
class SoundSynth {
public:
    static constexpr std::size_t kMaxVoices = 32;

    SoundSynth();
    ~SoundSynth();
    SoundSynth(const SoundSynth&) = delete;
    SoundSynth& operator=(const SoundSynth&) = delete;

    bool Open();  // false with error() when no device opens
    void Close();
    bool isOpen() const { return device_ != 0; }
    const std::string& error() const { return error_; }
    int sampleRate() const { return sampleRate_; }
    void SetSampleRate(int hz);  // before Open, or for tests

    // Main thread, once a frame after the mixer's Update().
    void Submit(const AudioMixer& mixer);
    // The engine note: off while not running. rpm drives the pitch, load (0..1) the loudness.
    void SetEngine(bool running, float rpm, float load);
    float masterVolume = 0.8f;

    // Renders frames of interleaved float samples (channels per frame). The audio callback's body.
    void Mix(float* out, int frames, int channels);

private:
    struct Entry {
        std::uint64_t serial;
        SoundKind kind;
        float volume;
        float pitch;
        float loopSeconds;  // a looping clip's length: short sounds repeat at it (the indicator)
    };
    struct Snapshot {
        std::array<Entry, kMaxVoices> voices{};
        std::size_t count = 0;
        bool paused = false;
        std::uint64_t version = 0;
    };
    static void Callback(void* self, Uint8* stream, int bytes);
    void TakeSnapshot();

    SDL_AudioDeviceID device_ = 0;
    bool audioStarted_ = false;
    int sampleRate_ = 48000;
    int channels_ = 2;
    std::string error_;

    std::vector<std::int8_t> kindByClip_;  // main thread: clip id -> SoundKind, -1 not yet matched
    std::mutex mutex_;
    Snapshot pending_;   // written by Submit under mutex_
    Snapshot current_;   // audio thread only
    std::array<SynthVoice, kMaxVoices> slots_{};
    SynthVoice engine_;
    std::atomic<bool> engineRunning_{false};
    std::atomic<float> engineRpm_{800};
    std::atomic<float> engineLoad_{0};
    float engineGain_ = 0;  // eases in and out so starting and stopping does not click
};

}  // namespace bus::sdl
