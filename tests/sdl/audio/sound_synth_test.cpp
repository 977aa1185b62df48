// The synth: the mixer's voices mixed directly into a buffer, with no audio device.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_clip_bank.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "sdl/audio/sound_synth.h"
#include "sdl/audio/synth_voice.h"

namespace bus::sdl {
namespace {
// ---------------------------------------------------------------------------------------------
// Sound

class SynthMix : public ::testing::Test {
protected:
    void SetUp() override {
        mixer = &AudioMixer::Of(engine);
        source = engine.CreateObject("Speaker")->AddComponent<AudioSource>();
        engine.FlushCreated();
        engine.Frame(0.01);
    }
    // Root mean square of one channel over `seconds`.
    float Rms(float seconds) {
        // Mixing is what moves the synth's time on: each call continues where the last one ended,
        // which is why the tests also call Rms just to let time pass and drop its result.
        const int frames = static_cast<int>(seconds * synth.sampleRate());
        // Two interleaved floats per frame. The fill is 1 and not 0, so that samples Mix failed to
        // write would count as loud instead of passing for silence.
        buffer.assign(static_cast<std::size_t>(frames) * 2, 1.0f);
        synth.Mix(buffer.data(), frames, 2);
        double sum = 0;
        for (int i = 0; i < frames; ++i) sum += buffer[static_cast<std::size_t>(i) * 2] * buffer[static_cast<std::size_t>(i) * 2];
        // A length that truncates to zero frames divides by 1 and gives 0.
        return static_cast<float>(std::sqrt(sum / std::max(frames, 1)));
    }
    void Play(const char* clipName, double length) {
        source->PlayOneShot(AudioClipBank::Shared().Define(clipName, length));
        // The request passes from the source to the mixer and from there to the synth, so Update
        // comes before Submit.
        mixer->Update();
        synth.Submit(*mixer);
    }

    Engine engine;
    AudioMixer* mixer = nullptr;
    AudioSource* source = nullptr;
    SoundSynth synth;
    std::vector<float> buffer;
};

TEST_F(SynthMix, ChimeSoundsAndThePauseSilencesIt) {
    EXPECT_EQ(Rms(0.1f), 0.0f) << "nothing playing";
    Play("MessageChime", 2.0);
    EXPECT_GT(Rms(0.3f), 0.05f);
    mixer->SetPaused(true);
    synth.Submit(*mixer);
    EXPECT_EQ(Rms(0.3f), 0.0f);
    mixer->SetPaused(false);
    synth.Submit(*mixer);
    // Only 0.3 s of the 2 s clip had been mixed before the pause, so there is still chime left to
    // hear.
    EXPECT_GT(Rms(0.1f), 0.01f) << "the chime goes on where it stood";
}

TEST_F(SynthMix, ALoopingIndicatorClicksOncePerClipUntilStopped) {
    source->clip = AudioClipBank::Shared().Define("IndicatorTick", 0.5);
    source->loop = true;
    source->Play();
    mixer->Update();
    synth.Submit(*mixer);
    // Each half second: a click in its first 50 ms, then quiet until the next.
    for (int period = 0; period < 4; ++period) {
        // The three slices add up to the clip's 0.5 s (0.02 + 0.43 + 0.05), so every pass starts
        // on a click. Change one and the others must make up for it. The last slice goes
        // unmeasured, which leaves a margin before the next click.
        EXPECT_GT(Rms(0.02f), 0.02f) << "click " << period;
        EXPECT_LT(Rms(0.43f), 0.01f) << "quiet after click " << period;
        Rms(0.05f);
    }
    source->Stop();
    mixer->Update();
    synth.Submit(*mixer);
    Rms(0.05f);  // the fade
    // One second is two clip lengths, so a loop still running would click inside it.
    EXPECT_EQ(Rms(1.0f), 0.0f);
}

TEST_F(SynthMix, AVoiceTheMixerDropsFadesOut) {
    // A looping clip cannot run out, so the silence at the end of the test has to come from the
    // stop.
    source->clip = AudioClipBank::Shared().Define("Horn", 1.0);
    source->loop = true;
    source->Play();
    mixer->Update();
    synth.Submit(*mixer);
    EXPECT_GT(Rms(0.2f), 0.05f);
    source->Stop();
    mixer->Update();
    synth.Submit(*mixer);
    Rms(0.05f);  // the 30 ms fade
    EXPECT_EQ(Rms(0.1f), 0.0f);
}

TEST_F(SynthMix, EngineNoteRisesWithRpmAndStopsWithTheEngine) {
    // The pitch as the lag at which the note best matches itself (autocorrelation).
    auto pitch = [this] {
        Rms(1.0f);  // let the pitch settle
        // This shorter call leaves just 0.25 s of settled sound in the buffer, and that is the
        // stretch the search below reads.
        Rms(0.25f);
        const int rate = synth.sampleRate();
        const int n = static_cast<int>(buffer.size() / 2);
        int bestLag = 0;
        double best = -1e30;
        // The lags span pitches from 25 to 300 Hz; at 48000 samples a second that would be lags of
        // 160 to 1919. Staying below n / 2 keeps at least half of the window overlapping itself.
        for (int lag = rate / 300; lag < rate / 25 && lag < n / 2; ++lag) {
            double sum = 0;
            for (int i = 0; i + lag < n; ++i)
                sum += buffer[static_cast<std::size_t>(i) * 2] * buffer[static_cast<std::size_t>(i + lag) * 2];
            // The sums are not divided by their number of terms, so a lag of two periods, with
            // fewer terms, tends to score below a lag of one. That favours the note itself over an
            // octave below it.
            if (sum > best) {
                best = sum;
                bestLag = lag;
            }
        }
        // A lag of 480 samples at 48000 a second would be 100 Hz.
        return static_cast<float>(rate) / static_cast<float>(std::max(bestLag, 1));
    };
    synth.SetEngine(true, 800, 0.3f);
    EXPECT_GT(Rms(0.5f), 0.02f);
    const float low = pitch();
    synth.SetEngine(true, 2400, 0.3f);
    const float high = pitch();
    // 2400 rpm over 800 rpm is 3, so the pitch has to follow the revs in proportion.
    EXPECT_NEAR(high / low, 3.0f, 0.5f) << low << " Hz vs " << high << " Hz";
    synth.SetEngine(false, 2400, 0);
    Rms(1.0f);
    EXPECT_LT(Rms(0.2f), 1e-3f);
}

TEST(SynthKinds, ClipNamesPickTheirSounds) {
    struct Case {
        const char* name;
        SoundKind kind;
    };
    // The names mix two spellings, and the last fits none of the other kinds, so it checks the
    // fallback.
    const Case cases[] = {{"MessageChime", SoundKind::Chime}, {"door_open", SoundKind::Door},
                          {"BusHorn", SoundKind::Horn},       {"IndicatorTick", SoundKind::Tick},
                          {"Crash", SoundKind::Crash},        {"EngineLoop", SoundKind::Engine},
                          {"Whatever", SoundKind::Blip}};
    for (const Case& c : cases) {
        EXPECT_EQ(SoundKindForClip(c.name), c.kind) << c.name;
    }
    SoundSynth synth;
    for (const Case& c : cases) {
        SynthVoice v;
        v.Start(c.kind, 1, 1, 1);
        float peak = 0;
        // The peak is taken instead of the RMS, so a short click is not averaged away over the
        // fifth of a second.
        for (int i = 0; i < synth.sampleRate() / 5; ++i) peak = std::max(peak, std::fabs(v.Render(48000, 1500, 0.5f)));
        EXPECT_GT(peak, 0.05f) << c.name;
    }
}

}  // namespace
}  // namespace bus::sdl
