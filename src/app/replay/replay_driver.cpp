/*
 * Plays a recording back into a game session and checks where it ends. Start restores the recorded
 * stored values, enters the game the same way and hooks the driver into the vehicle step; Advance
 * then runs one engine frame per recorded frame time. Two streams run side by side: button presses
 * and operations are matched to frame numbers, while pedals and steering are used up one entry per
 * step of the player's vehicle. RunReplayHeadless wraps this into a run with an exit code.
 */
#include "app/replay/replay_driver.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/app_options.h"
#include "app/enter_game.h"
#include "app/game_session.h"
#include "app/replay/object_path.h"
#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/world/vehicle_camera.h"
#include "state/stored_keys.h"

namespace bus {

ReplayDriver* ReplayDriver::Start(GameSession& session, ReplayData data, std::string& error) {
    // The vehicle hook is a plain static function that finds its driver through current_, so only
    // one replay can play at a time.
    if (current_) { error = "a replay is already playing"; return nullptr; }
    KeyValueStore& store = session.store();
    // Written before EnterGame, since the way in through the menu resumes or starts the stored
    // level.
    for (const auto& [key, v] : data.start.stored) {
        switch (v.type) {
            case StoredValue::Type::Int: store.WriteInt(key, v.intValue); break;
            case StoredValue::Type::Float: store.WriteFloat(key, v.floatValue); break;
            case StoredValue::Type::String: store.WriteString(key, v.stringValue); break;
        }
    }
    Engine& engine = session.engine();
    AppOptions entry;
    entry.level = data.start.level;
    entry.autoplay = data.start.autoplay;
    entry.seed = data.start.seed;
    if (!EnterGame(session, entry)) { error = "the game could not be entered as the recording was"; return nullptr; }
    GameObject* o = engine.CreateObject("Replay Driver");
    // Kept across scene loads, because a recording can move on to further levels.
    engine.KeepAlive(o);
    auto* d = o->AddComponent<ReplayDriver>();
    d->data_ = std::move(data);
    // Event frames count from here, after the game was entered, so the frames spent on the way in
    // do not shift them.
    d->startFrame_ = engine.time().frameCount;
    engine.FlushCreated();
    current_ = d;
    InputTap::vehicleStep = &ReplayDriver::OnVehicleStep;
    return d;
}

void ReplayDriver::OnDestroyed() {
    // Only the driver in charge may clear the hook; another one going away must leave it in place.
    if (current_ != this) return;
    current_ = nullptr;
    InputTap::vehicleStep = nullptr;
}

bool ReplayDriver::Advance() {
    if (finished()) return false;
    // Events recorded between frames fire here, before the engine runs; those recorded inside a
    // frame wait for OnFrame.
    Fire(false);
    engine().Frame(data_.frames[frame_]);
    ++frame_;
    return true;
}

void ReplayDriver::OnFrame() { Fire(true); }

bool ReplayDriver::endMatches() const {
    return data_.hasEnd && engine().store && StoreDigest(*engine().store) == data_.endState;
}

void ReplayDriver::Fire(bool inFrame) {
    const std::uint32_t now = static_cast<std::uint32_t>(engine().time().frameCount - startFrame_);
    for (; event_ < data_.events.size(); ++event_) {
        const ReplayEvent& e = data_.events[event_];
        // Events are taken in recorded order, and the first one not yet due stops the loop. At
        // frame 12 an in-frame event for 12 holds back during Fire(false) and goes off in
        // Fire(true); one left over from frame 11 fires at either call.
        if (e.frame > now || (e.frame == now && e.inFrame != inFrame)) break;
        bool done = false;
        if (e.isButton) {
            GameObject* o = FindObjectByPath(engine(), e.path);
            Button* b = o ? o->GetComponent<Button>() : nullptr;
            if (b) {
                switch (e.act) {
                    case ButtonAct::Click: b->Click(); break;
                    case ButtonAct::Down: b->PointerDown(); break;
                    case ButtonAct::Up: b->PointerUp(); break;
                }
                // Finding the button is enough to count as done, even if the button does not react
                // to the press.
                done = true;
            }
        } else if (BusSetting* bs = engine().FindFirstActive<BusSetting>()) {
            done = true;
            switch (e.op) {
                case ReplayOp::StartEngine: if (bs->controllerV3) bs->controllerV3->StartEngine(); break;
                case ReplayOp::Rescue: bs->RescuePanelActive(); break;
                case ReplayOp::FuelSlider: if (bs->fuelSlider) bs->fuelSlider->SetValue(e.value); break;
                case ReplayOp::NextLevel: bs->Next(); break;
                case ReplayOp::SelectLevel: bs->SelectLevel(static_cast<int>(e.value)); break;
                // The high beam is flipped, as the recording keeps no state for it, so one lost
                // flip inverts all later ones. The indicator below is set to its recorded value
                // outright.
                case ReplayOp::HighBeam: if (bs->controllerV3) bs->controllerV3->highBeam = !bs->controllerV3->highBeam; break;
                case ReplayOp::Indicator:
                    if (bs->controllerV3) bs->controllerV3->indicator = static_cast<Indicator>(static_cast<int>(e.value));
                    break;
                case ReplayOp::Camera:
                    if (auto* cam = engine().FindFirstActive<VehicleCamera>()) cam->ChangeView();
                    break;
            }
        }
        if (!done) ++missed_;
    }
}

void ReplayDriver::OnVehicleStep(VehicleController& vc) {
    ReplayDriver* d = current_;
    if (!d || !vc.playerVehicle) return;
    // With the recorded steps used up, the inputs stay as they are and the flag reports that the
    // drive took more steps than recorded.
    if (d->step_ >= d->data_.steps.size()) {
        d->stepsRanOut_ = true;
        return;
    }
    const ReplayStep& s = d->data_.steps[d->step_++];
    vc.throttleInput = s[0];
    vc.brakeInput = s[1];
    vc.steerInput = s[2];
    vc.handbrakeInput = s[3];
}

bool ReplaySaveInUse(const std::string& saveDir) {
    std::error_code ec;
    // An empty folder name stands for the user's own data folder, so it counts as in use without
    // looking.
    return saveDir.empty() || std::filesystem::exists(std::filesystem::path(saveDir) / "save.db", ec);
}

int RunReplayHeadless(const SessionOptions& sessionOptions, const AppOptions& options) {
    ReplayData data;
    std::string error;
    if (!ReadReplay(options.replay, data, error)) {
        std::fprintf(stderr, "bus-sim: %s\n", error.c_str());
        return 1;
    }
    if (data.cutShort) std::printf("replay: the recording ends early (the game was stopped): playing what it kept\n");
    // A replay writes over the save it plays on: only ever a fresh one.
    if (ReplaySaveInUse(sessionOptions.saveDir)) {
        std::fprintf(stderr, "bus-sim: %s already holds a save; a replay plays on a fresh save folder\n",
                     sessionOptions.saveDir.c_str());
        return 1;
    }
    SessionOptions so = sessionOptions;
    // Must be set before the session is built, because its constructor seeds the random numbers.
    so.seed = data.start.seed;
    GameSession session(so);
    session.TellNewNotice();
    ReplayDriver* driver = ReplayDriver::Start(session, std::move(data), error);
    if (!driver) {
        std::fprintf(stderr, "bus-sim: %s\n", error.c_str());
        return 1;
    }
    while (driver->Advance() && !session.engine().system().quitRequested()) {}
    KeyValueStore& store = session.store();
    std::printf("replay: %zu of %zu frames played, money %d, distance %d, %zu stored keys\n",
                driver->framesPlayed(), driver->frameCount(), store.ReadInt(keys::kMoney),
                store.ReadInt(keys::kDistance), store.entries().size());
    if (driver->missed() > 0 || driver->stepsRanOut())
        std::printf("replay: the drive went otherwise than recorded (%d actions found nothing to work%s)\n",
                    driver->missed(), driver->stepsRanOut() ? ", more steps than recorded" : "");
    // A recording without a known end has nothing to compare, so it counts as the same.
    bool same = true;
    if (driver->knowsEnd()) {
        same = driver->endMatches();
        std::printf("replay: the save %s the recording's end\n", same ? "holds exactly what it held at" : "differs from");
    }
    // SaveProgress stands first so that the save is flushed even when the end differs. Missed
    // actions are only reported and do not change the exit code by themselves.
    return session.SaveProgress() && same ? 0 : 1;
}

}  // namespace bus
