// One synthesised sound playing: which sound, where it is, and the few numbers its oscillators
// and filters carry from sample to sample. Rendering allocates nothing, so the audio thread
// can run it.
#pragma once
#include <cstdint>
#include <string_view>

namespace bus::sdl {

enum class SoundKind : std::uint8_t {
    Blip,    // anything the game names that has no sound of its own: a soft short tone
    Chime,   // a message: two bell tones, the second higher
    Door,    // the pneumatic door: a hiss, then the thump of the leaves
    Horn,    // two detuned, slightly square tones, for as long as it is held
    Tick,    // the indicator relay
    Crash,   // a noise burst with a low thud and a metal ring
    Engine,  // a diesel's firing note; its pitch follows the engine speed
};

// From the clip's name: "MessageChime", "door_open", "Horn", "IndicatorTick", "Crash", "Engine".
SoundKind SoundKindForClip(std::string_view clipName);

// Seconds a one-shot kind lasts by itself; 0 for the ones that sound until stopped (horn, engine).
float NaturalLength(SoundKind kind);

struct SynthVoice {
    SoundKind kind = SoundKind::Blip;
    std::uint64_t serial = 0;  // the mixer voice it plays; 0 for a free slot
    double samples = 0;        // samples played, at pitch 1
    float volume = 1;
    float pitch = 1;
    float release = -1;        // gain left in a fade-out after the voice was stopped; -1 none
    double phaseA = 0, phaseB = 0, phaseC = 0;  // cycles
    float low = 0;             // one-pole low-pass state
    std::uint32_t noise = 0x12345678u;
    float freq = 0;            // engine: the smoothed firing frequency, Hz
    float loopSeconds = 0;     // > 0: a short sound starts again every this many seconds

    void Start(SoundKind k, std::uint64_t s, float vol, float p);
    bool Finished(float sampleRate) const;
    // One sample, advancing the voice. rpm and load only matter to the engine.
    float Render(float sampleRate, float rpm, float load);
};

}  // namespace bus::sdl
