// The engine's sound mixer: what is playing now, its clock, and the global pause. The sound
// backend reads voices() each frame; a headless run only keeps the list.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_voice.h"
#include "platform/core/component.h"

namespace bus {

class AudioSource;
class Engine;
struct AudioClip;

// The mixer is a component on an object kept alive across scene loads, so the engine owns it
// and frees it with everything else; Of() makes it on first use and sets engine.audio.
//
// Its clock runs in real time, except while paused, when it stands still: every voice keeps its
// place and resumes with the pause lifted. A one-shot asked for while paused is dropped, not
// kept: the game pauses audio only when the player turns sound off, and lifting the pause must
// not set off every chime of the level at once.
class AudioMixer : public Component {
public:
    static constexpr std::size_t kMaxVoices = 32;  // a voice past this drops the oldest one-shot

    static AudioMixer& Of(Engine& engine);
    AudioMixer();
    ~AudioMixer() override;

    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    double now() const;  // mixer seconds: real seconds that passed while not paused

    // For the backend, once a frame before reading voices(): drops the voices that have ended
    // and takes volume and pitch from their sources, which the game changes at will.
    void Update();
    const std::vector<AudioVoice>& voices() const { return voices_; }

    // For AudioSource. Start returns false when the voice is dropped.
    bool Start(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
    void StopSource(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;  // its own clip, not its one-shots

    // One-shots started per clip name, for tests and scenarios (dropped ones do not count).
    int oneShotCount(std::string_view clipName) const;

private:
    bool Running(const AudioVoice& v) const { return v.loop || now() < v.endsAt; }
    void Prune();

    Engine* engine_ = nullptr;  // the engine whose `audio` points here, set by Of()
    std::vector<AudioVoice> voices_;
    std::map<std::string, int, std::less<>> oneShots_;
    std::uint64_t nextSerial_ = 1;
    double pausedAt_ = 0;     // real seconds when the pause began
    double pausedTotal_ = 0;  // real seconds spent paused before that
    bool paused_ = false;
};

}  // namespace bus
