// Records the run as the driver plays it: from the moment the game was entered, each frame's
// length, the driven bus's inputs at each physics step and each button the driver worked, into
// a preallocated buffer that goes to the file in batches (about once a second, and when the
// recorder goes), so a killed game leaves a replay that plays up to its last batch. Nothing is
// allocated per frame or step.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/replay/replay_file.h"
#include "platform/core/component.h"

namespace bus {

class GameSession;
struct AppOptions;

class ReplayRecorder : public Component {
public:
    // Where a save keeps its replays: "replays/last.replay" beside the save file, the one before
    // as "previous.replay". Empty for a save that lives in memory.
    static std::string PathFor(const std::string& savePath);
    // The seed, the entry and every stored value, taken before the game is entered.
    static ReplayStart StartOf(GameSession& session, const AppOptions& options);
    // Starts recording the session into `path`: call right after the game was entered. Null,
    // with a line on stderr, when the file cannot be written (the game plays on unrecorded).
    static ReplayRecorder* Attach(GameSession& session, const ReplayStart& start, const std::string& path);

    // The driver's actions that are not a button (the built-in driver's direct calls); nothing
    // when no recording runs.
    static void Op(ReplayOp op, float value = 0);

    void OnFrame() override;
    void OnDestroyed() override;
    void Flush();
    long stepsRecorded() const { return steps_; }

private:
    static void OnButton(Button& b, ButtonAct act);
    static void OnVehicleStep(VehicleController& vc);
    void Put(const void* bytes, std::size_t n);
    std::uint32_t Frame() const;
    bool InFrame() const;

    static inline ReplayRecorder* current_ = nullptr;
    std::FILE* file_ = nullptr;
    std::array<char, 1 << 16> buffer_{};
    std::size_t used_ = 0;
    std::uint64_t startFrame_ = 0;
    long frames_ = 0;
    long steps_ = 0;
};

}  // namespace bus
