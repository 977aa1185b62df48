// Plays a replay back: from a fresh save holding the values the recording started from, with
// its seed, the game is entered the way the recording entered it; then each recorded frame is
// run with its recorded length, the driven bus gets the recorded inputs at each physics step and
// the buttons are worked at the frames they were. The same binary reaches the same state.
#pragma once
#include <cstdint>
#include <string>

#include "app/replay/replay_file.h"
#include "platform/core/component.h"

namespace bus {

class GameSession;
struct AppOptions;
struct SessionOptions;

class ReplayDriver : public Component {
public:
    // Fills the session's save with the recording's start values and enters the game as the
    // recording did, then adds the driver. Null, with the reason in `error`, when the save
    // already holds other progress or the game cannot be entered.
    static ReplayDriver* Start(GameSession& session, ReplayData data, std::string& error);

    // Runs the next recorded frame. False when there is none left.
    bool Advance();
    bool finished() const { return frame_ >= data_.frames.size(); }
    std::size_t framesPlayed() const { return frame_; }
    std::size_t frameCount() const { return data_.frames.size(); }
    // Recorded events whose button or level was not there when their frame came.
    int missed() const { return missed_; }
    bool stepsRanOut() const { return stepsRanOut_; }
    // With a recording that ended normally: whether the save now holds what it held then.
    bool knowsEnd() const { return data_.hasEnd; }
    bool endMatches() const;

    void OnFrame() override;
    void OnDestroyed() override;

private:
    static void OnVehicleStep(VehicleController& vc);
    void Fire(bool inFrame);

    static inline ReplayDriver* current_ = nullptr;
    ReplayData data_;
    std::size_t frame_ = 0;
    std::size_t step_ = 0;
    std::size_t event_ = 0;
    std::uint64_t startFrame_ = 0;
    int missed_ = 0;
    bool stepsRanOut_ = false;
};

// True when `saveDir` already holds a save (or names none): a replay refuses to play there.
bool ReplaySaveInUse(const std::string& saveDir);

// `bus-sim --replay FILE` without a window: plays it to its end and prints the money, the
// distance and the count of stored keys. 0 when it played, 1 when it could not.
int RunReplayHeadless(const SessionOptions& session, const AppOptions& options);

}  // namespace bus
