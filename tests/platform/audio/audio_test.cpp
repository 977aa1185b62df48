// Audio sources and the mixer: real-time playing, the global pause, one-shots, the voice cap.
#include <gtest/gtest.h>

#include "common/alloc_counter.h"
#include "common/engine_fixture.h"
#include "platform/audio/audio_clip_bank.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"

namespace bus::test {
namespace {

class AudioTest : public EngineTest {
protected:
    // Declared before the two clips, because members are initialised in order and both clips are
    // defined in this bank.
    AudioClipBank clips;
    const AudioClip* chime = clips.Define("chime", 1.0);
    const AudioClip* door = clips.Define("door", 0.3);
    AudioSource* source = nullptr;

    void SetUp() override {
        source = engine.CreateObject("bus")->AddComponent<AudioSource>();
        source->clip = chime;
        // Runs the pending creation, so a test can play the source before any frame.
        engine.FlushCreated();
    }
    AudioMixer& mixer() { return AudioMixer::Of(engine); }
    void Real(double seconds) {  // frames of real time, whatever the time scale
        // The small margin keeps rounding in the summed frame times from costing an extra frame.
        double end = engine.time().realTime + seconds - 1e-9;
        while (engine.time().realTime < end) engine.Frame(kFrame);
    }
};

TEST_F(AudioTest, PlayingLastsTheClipInRealTime) {
    source->Play();
    Real(0.5);
    EXPECT_TRUE(source->isPlaying());
    engine.time().timeScale = 0;  // a paused game does not stop sound
    // 0.5 + 0.6 = 1.1 s exceeds the 1 s chime, although game time stood still for the second part.
    Real(0.6);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    Real(5);
    EXPECT_TRUE(source->isPlaying()) << "a loop keeps playing";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, GlobalPauseFreezesVoicesAndDropsNewOneShots) {
    source->Play();
    Real(0.5);
    mixer().SetPaused(true);
    Real(2);
    EXPECT_TRUE(source->isPlaying()) << "frozen half way";
    source->PlayOneShot(door);
    EXPECT_EQ(mixer().oneShotCount("door"), 0) << "nothing new is heard while paused";
    mixer().SetPaused(false);
    // The 2 s pause does not count: 0.5 + 0.4 = 0.9 s has been played here, and the next 0.2 s
    // passes the 1 s length.
    Real(0.4);
    EXPECT_TRUE(source->isPlaying());
    Real(0.2);
    EXPECT_FALSE(source->isPlaying()) << "0.5 s before the pause and 0.6 s after it";
}

TEST_F(AudioTest, OneShotsOverlapAndLeaveTheClip) {
    source->Play();
    source->PlayOneShot(door);
    source->PlayOneShot(door);
    EXPECT_EQ(source->clip, chime);
    EXPECT_EQ(mixer().oneShotCount("door"), 2);
    EXPECT_EQ(mixer().voices().size(), 3u);
    Real(0.5);
    // Update drops the ended voices: the 0.3 s doors are over after 0.5 s, while the 1 s chime is
    // half way.
    mixer().Update();
    ASSERT_EQ(mixer().voices().size(), 1u) << "the one-shots have ended";
    EXPECT_EQ(mixer().voices()[0].clip, chime);

    source->Play();  // from the start again, still one voice
    mixer().Update();
    EXPECT_EQ(mixer().voices().size(), 1u);
    // A restarted chime is at 0.9 s. Without the restart it would have reached 1.4 s and ended.
    Real(0.9);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, HiddenSourceFallsSilentAndPlaysNothing) {
    source->loop = true;
    source->Play();
    source->PlayOneShot(door);
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(mixer().voices().empty());
    source->Play();
    source->PlayOneShot(door);
    EXPECT_FALSE(source->isPlaying());
    // Only the one-shot from before the hide is counted, and its count stays although its voice is
    // gone.
    EXPECT_EQ(mixer().oneShotCount("door"), 1);
}

TEST_F(AudioTest, VoiceCountIsCappedAndOneShotsAllocateNothing) {
    if (!CounterWorks()) GTEST_SKIP() << "another allocation counter is in use";
    source->loop = true;
    source->Play();
    source->PlayOneShot(door);  // first use of the name makes its counter
    long n = AllocationsDuring([&] {
        for (int i = 0; i < 100; ++i) source->PlayOneShot(door);
        mixer().Update();
    });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(mixer().voices().size(), AudioMixer::kMaxVoices);
    EXPECT_TRUE(source->isPlaying()) << "the oldest one-shots make room, not the source's clip";
    // One call before the measurement and 100 within it. The count covers one-shots started,
    // including those whose voices were dropped to keep within kMaxVoices.
    EXPECT_EQ(mixer().oneShotCount("door"), 101);
}

TEST(AudioMixerLife, EngineOwnsItsMixer) {
    AudioClipBank clips;
    const AudioClip* horn = clips.Define("horn", 2.0);
    EXPECT_EQ(clips.FindById(horn->id), horn);
    {
        // The inner scope destroys the engine before the clip bank, which holds the clips that the
        // mixer's voices point to.
        Engine engine;
        EXPECT_EQ(engine.audio, nullptr);
        auto* s = engine.CreateObject("bus")->AddComponent<AudioSource>();
        engine.FlushCreated();
        s->PlayOneShot(horn);
        ASSERT_NE(engine.audio, nullptr);
        EXPECT_EQ(&AudioMixer::Of(engine), engine.audio);
        engine.scenes().AddScene("next", MakeBuilder([](Engine&) {}));
        engine.scenes().LoadScene("next");
        // The load takes effect in this frame. A count of 1 afterwards shows that the mixer kept
        // its state.
        engine.Frame(1.0 / 60);
        EXPECT_NE(engine.audio, nullptr) << "kept across scene loads";
        EXPECT_EQ(engine.audio->oneShotCount("horn"), 1);
    }
}

}  // namespace
}  // namespace bus::test
