/*
 * Picks a kind of sound from a clip's name and renders it one sample at a time from sines and
 * filtered noise. Start resets a voice for a kind, Render is then called once per output sample,
 * and Finished tells when the sound is over. Elapsed time is a count of samples, scaled by pitch
 * and divided by the sample rate, so Render and Finished need the same rate for as long as a voice
 * plays.
 */
#include "sdl/audio/synth_voice.h"
#include "sdl/name_and_hash.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bus::sdl {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The state must not be 0: xorshift would stay at 0 and this would return a constant -1.
float Noise(std::uint32_t& s) {  // xorshift32 in -1..1
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) / 2147483648.0f - 1.0f;
}

float Sine(double cycles) { return static_cast<float>(std::sin(kTwoPi * cycles)); }

float Attack(float t, float seconds) { return t < seconds ? t / seconds : 1.0f; }

}  // namespace

SoundKind SoundKindForClip(std::string_view n) {
    // The first match wins, so the order decides for names with several of these words: one with
    // both "door" and "hit" is a Door, not a Crash.
    if (NameHasWord(n, "horn")) return SoundKind::Horn;
    if (NameHasWord(n, "door")) return SoundKind::Door;
    if (NameHasWord(n, "crash") || NameHasWord(n, "collision") || NameHasWord(n, "impact") || NameHasWord(n, "hit") || NameHasWord(n, "bump"))
        return SoundKind::Crash;
    if (NameHasWord(n, "tick") || NameHasWord(n, "indicator") || NameHasWord(n, "blink") || NameHasWord(n, "click")) return SoundKind::Tick;
    if (NameHasWord(n, "engine") || NameHasWord(n, "motor")) return SoundKind::Engine;
    if (NameHasWord(n, "chime") || NameHasWord(n, "message") || NameHasWord(n, "msg") || NameHasWord(n, "notif") || NameHasWord(n, "alert") || NameHasWord(n, "bell"))
        return SoundKind::Chime;
    return SoundKind::Blip;
}

float NaturalLength(SoundKind kind) {
    switch (kind) {
        case SoundKind::Blip: return 0.15f;
        case SoundKind::Chime: return 1.4f;
        case SoundKind::Door: return 1.0f;
        case SoundKind::Tick: return 0.05f;
        case SoundKind::Crash: return 1.6f;
        case SoundKind::Horn:
        case SoundKind::Engine: return 0;
    }
    return 0.15f;
}

// The whole voice is reset first, which also clears loopSeconds and any fade-out, so a loop length
// has to be set after this call.
void SynthVoice::Start(SoundKind k, std::uint64_t s, float vol, float p) {
    *this = SynthVoice{};
    kind = k;
    serial = s;
    volume = vol;
    pitch = p;
    // Mixing in the serial gives voices that start together different noise; the check below keeps
    // Noise from sticking at 0.
    noise ^= static_cast<std::uint32_t>(s * 2654435761u);
    if (noise == 0) noise = 1;
}

bool SynthVoice::Finished(float sampleRate) const {
    if (release == 0) return true;
    // A looped voice, like a horn or an engine, ends only when its fade-out brings release to 0.
    if (loopSeconds > 0) return false;
    const float len = NaturalLength(kind);
    return len > 0 && samples / sampleRate >= len;
}

float SynthVoice::Render(float sr, float rpm, float load) {
    // A looping relay clicks once per clip: start the short sound over at each loop.
    if (loopSeconds > 0 && NaturalLength(kind) > 0 && samples / sr >= loopSeconds) {
        samples = 0;
        phaseA = phaseB = phaseC = 0;
    }
    const float t = static_cast<float>(samples / sr);
    // Pitch scales the oscillators here and the clock at the end of the call: at pitch 2 a chime
    // sounds an octave higher and its 1.4 s pass in 0.7 s.
    const double dt = static_cast<double>(pitch) / sr;
    float out = 0;
    switch (kind) {
        case SoundKind::Blip:
            out = 0.25f * Sine(phaseA) * std::exp(-t * 18) * Attack(t, 0.005f);
            phaseA += 660 * dt;
            break;
        case SoundKind::Chime: {
            // Two bell tones a fifth apart, each with a quiet octave partial.
            const float t2 = t - 0.14f;
            out = 0.30f * (Sine(phaseA) + 0.25f * Sine(2 * phaseA)) * std::exp(-t * 4.5f) * Attack(t, 0.004f);
            if (t2 > 0) out += 0.30f * (Sine(phaseB) + 0.25f * Sine(2 * phaseB)) * std::exp(-t2 * 4.0f) * Attack(t2, 0.004f);
            phaseA += 880 * dt;
            if (t2 > 0) phaseB += 1318.5 * dt;
            break;
        }
        case SoundKind::Door: {
            // Air through a valve: noise low-passed, fading; the leaves meet with a low thud.
            const float hiss = Noise(noise) * std::exp(-t * 5.0f) * Attack(t, 0.02f) * (t < 0.6f ? 1.0f : 0.0f);
            low += (hiss - low) * 0.18f;
            out = 0.55f * low;
            const float t2 = t - 0.55f;
            if (t2 > 0) {
                out += 0.5f * Sine(phaseA) * std::exp(-t2 * 22.0f);
                // The thud drops from 70 to 50 Hz over its first 0.1 s; 0.05 s in, it is at 60 Hz.
                phaseA += (70 - 20 * std::min(t2 * 10, 1.0f)) * dt;
            }
            break;
        }
        case SoundKind::Horn: {
            auto squareish = [](double c) { return std::tanh(3.0f * Sine(c)); };
            out = 0.16f * (squareish(phaseA) + squareish(phaseB)) * Attack(t, 0.015f);
            phaseA += 311.1 * dt;
            phaseB += 369.0 * dt;
            break;
        }
        case SoundKind::Tick:
            out = (0.35f * Sine(phaseA) + 0.2f * Noise(noise)) * std::exp(-t * 260.0f);
            phaseA += 2100 * dt;
            break;
        case SoundKind::Crash: {
            const float n = Noise(noise);
            low += (n - low) * 0.3f;
            out = 0.55f * low * std::exp(-t * 3.2f) * Attack(t, 0.002f);
            out += 0.45f * Sine(phaseA) * std::exp(-t * 7.0f);
            out += 0.10f * (Sine(phaseB) + Sine(phaseC)) * std::exp(-t * 2.5f);
            phaseA += 55 * dt;
            phaseB += 523.0 * dt;
            phaseC += 1187.0 * dt;
            break;
        }
        case SoundKind::Engine: {
            // A six-cylinder four-stroke fires three times a revolution.
            const float goal = std::max(rpm, 450.0f) / 60.0f * 3.0f;
            // The first sample takes the goal directly and later ones close 0.2% of the gap, so
            // the pitch glides. 800 rpm aims at 800 / 60 * 3 = 40 Hz, anything below 450 rpm at
            // 22.5 Hz.
            freq = freq <= 0 ? goal : freq + (goal - freq) * 0.002f;
            const float n = Noise(noise);
            low += (n - low) * 0.05f;
            const float body = 0.55f * Sine(phaseA) + 0.3f * Sine(2 * phaseA + 0.4) + 0.18f * Sine(3 * phaseA + 1.1) +
                               0.08f * Sine(0.5 * phaseA);
            out = (0.12f + 0.14f * std::clamp(load, 0.0f, 1.0f)) * (body + 0.6f * low) * Attack(t, 0.2f);
            phaseA += freq * dt;
            break;
        }
    }
    if (phaseA > 1e6) phaseA -= std::floor(phaseA);
    if (phaseB > 1e6) phaseB -= std::floor(phaseB);
    samples += pitch;
    float gain = volume;
    if (release >= 0) {
        gain *= release;
        // At 48000 Hz each sample takes 1/1440 off the gain, and the clamp lands on exactly 0, the
        // value Finished tests for.
        release = std::max(0.0f, release - 1.0f / (0.03f * sr));  // 30 ms, no click
    }
    return out * gain;
}

}  // namespace bus::sdl
