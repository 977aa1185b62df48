/*
 * Writes a drive to disk while it is played. StartOf captures the store before the game is
 * entered; Attach then moves the last recording aside, writes the header and hooks static
 * callbacks into InputTap. From there buttons, vehicle steps, ops and frames are each packed as
 * one tagged record and go through the same buffer, which keeps them in the order they happened.
 * The static `current_` leads the callbacks to the running recorder, and OnDestroyed adds the end
 * record, closes the file and unhooks them.
 */
#include "app/replay/replay_recorder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/app_options.h"
#include "app/game_session.h"
#include "app/replay/object_path.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus {

namespace {
constexpr long kFramesPerBatch = 60;
}

std::string ReplayRecorder::PathFor(const std::string& savePath) {
    if (savePath.empty()) return {};
    return (std::filesystem::path(savePath).parent_path() / "replays" / "last.replay").string();
}

ReplayStart ReplayRecorder::StartOf(GameSession& session, const AppOptions& options) {
    ReplayStart s;
    s.version = BUS_SIM_VERSION;
    s.seed = options.seed;
    s.level = options.level;
    s.autoplay = options.autoplay;
    for (const auto& [key, value] : session.store().entries()) s.stored.emplace_back(key, value);
    std::sort(s.stored.begin(), s.stored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return s;
}

ReplayRecorder* ReplayRecorder::Attach(GameSession& session, const ReplayStart& start, const std::string& path) {
    // A second recorder is refused while one runs, since `current_` and the InputTap hooks can
    // serve just one.
    if (path.empty() || current_) return nullptr;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // The rename has to come before the open below, which empties an existing file. With the
    // error_code a failed rename does not throw, and the new recording then goes over the old
    // file.
    if (fs::exists(path, ec)) fs::rename(path, fs::path(path).parent_path() / "previous.replay", ec);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const std::string header = ReplayHeader(start);
    // The flush forces the header out now, so an unwritable file is noticed before an object is
    // created or a hook is set.
    if (!f || std::fwrite(header.data(), 1, header.size(), f) != header.size() || std::fflush(f) != 0) {
        std::fprintf(stderr, "bus-sim: this drive is not recorded: cannot write %s\n", path.c_str());
        if (f) std::fclose(f);
        return nullptr;
    }
    Engine& engine = session.engine();
    GameObject* o = engine.CreateObject("Replay Recorder");
    engine.KeepAlive(o);
    auto* rec = o->AddComponent<ReplayRecorder>();
    rec->file_ = f;
    // Frame numbers in the file count from here, so they do not depend on how many frames the
    // engine ran before.
    rec->startFrame_ = engine.time().frameCount;
    engine.FlushCreated();  // its first frame is the next one
    current_ = rec;
    InputTap::button = &ReplayRecorder::OnButton;
    InputTap::vehicleStep = &ReplayRecorder::OnVehicleStep;
    return rec;
}

std::uint32_t ReplayRecorder::Frame() const {
    return static_cast<std::uint32_t>(engine().time().frameCount - startFrame_);
}

bool ReplayRecorder::InFrame() const { return engine().time().inFrame; }

void ReplayRecorder::Put(const void* bytes, std::size_t n) {
    if (used_ + n > buffer_.size()) Flush();
    std::memcpy(buffer_.data() + used_, bytes, n);
    used_ += n;
}

void ReplayRecorder::Flush() {
    if (!file_ || used_ == 0) return;
    if (std::fwrite(buffer_.data(), 1, used_, file_) != used_ || std::fflush(file_) != 0) {
        std::fprintf(stderr, "bus-sim: the replay stopped recording: its file cannot be written\n");
        std::fclose(file_);
        file_ = nullptr;
    }
    used_ = 0;
}

void ReplayRecorder::OnFrame() {
    // The frame's length as the engine took it (clamped), which is what a replay must feed.
    const double dt = engine().time().unscaledDeltaTime;
    char record[1 + sizeof dt];
    record[0] = replay_record::kFrame;
    std::memcpy(record + 1, &dt, sizeof dt);
    Put(record, sizeof record);
    // The counter is raised first, so batches go out after frames 60, 120 and so on, and not after
    // the first.
    if (++frames_ % kFramesPerBatch == 0) Flush();
}

void ReplayRecorder::OnDestroyed() {
    // A recording that ends normally says what the save held at its end, so its replay can tell
    // whether it reached the same state.
    if (engine().store) {
        // This has to come before the final Flush and the close, or the end record would not reach
        // the file.
        const std::uint64_t digest = StoreDigest(*engine().store);
        char record[1 + sizeof digest];
        record[0] = replay_record::kEnd;
        std::memcpy(record + 1, &digest, sizeof digest);
        Put(record, sizeof record);
    }
    Flush();
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (current_ == this) {
        current_ = nullptr;
        InputTap::button = nullptr;
        InputTap::vehicleStep = nullptr;
    }
}

void ReplayRecorder::OnButton(Button& b, ButtonAct act) {
    ReplayRecorder* r = current_;
    if (!r) return;
    // Tag 1, frame 4, inFrame 1, act 1 and length 2 make 9 bytes, and ObjectPath writes the name
    // straight behind them, with room for 240. The fields in front are filled in once the name is
    // known to fit, and 9 + n bytes are stored.
    char record[4 + 1 + 1 + 2 + 1 + 240];
    char* path = record + 9;
    const std::size_t n = ObjectPath(r->engine(), b.gameObject(), path, 240);
    if (n == 0) return;  // nested too deep to name: not replayable, so not recorded
    record[0] = replay_record::kButton;
    const std::uint32_t frame = r->Frame();
    const std::uint8_t inFrame = r->InFrame() ? 1 : 0;
    const std::uint8_t kind = static_cast<std::uint8_t>(act);
    const std::uint16_t length = static_cast<std::uint16_t>(n);
    std::memcpy(record + 1, &frame, 4);
    record[5] = static_cast<char>(inFrame);
    record[6] = static_cast<char>(kind);
    std::memcpy(record + 7, &length, 2);
    // record + 9 already holds the path
    r->Put(record, 9 + n);
}

void ReplayRecorder::OnVehicleStep(VehicleController& vc) {
    ReplayRecorder* r = current_;
    // Other vehicles' steps are left out: a step record does not say which vehicle it belongs to,
    // so a replay could not tell them apart.
    if (!r || !vc.playerVehicle) return;
    const float in[4] = {vc.throttleInput, vc.brakeInput, vc.steerInput, vc.handbrakeInput};
    char record[1 + sizeof in];
    record[0] = replay_record::kStep;
    std::memcpy(record + 1, in, sizeof in);
    r->Put(record, sizeof record);
    ++r->steps_;
}

void ReplayRecorder::Op(ReplayOp op, float value) {
    ReplayRecorder* r = current_;
    if (!r) return;
    // Eleven bytes in the order ReadReplay takes them: tag, frame, inFrame, op, value. Packing
    // field by field keeps struct padding out of the file.
    char record[1 + 4 + 1 + 1 + 4];
    record[0] = replay_record::kOp;
    const std::uint32_t frame = r->Frame();
    std::memcpy(record + 1, &frame, 4);
    record[5] = static_cast<char>(r->InFrame() ? 1 : 0);
    record[6] = static_cast<char>(op);
    std::memcpy(record + 7, &value, 4);
    r->Put(record, sizeof record);
}

}  // namespace bus
