/*
 * Turns a level in play into a log by polling it once a frame and comparing what it finds with
 * values kept from earlier. OnFrame starts the log on the first frame that has a bus, then runs
 * Watch, Sample when one is due, and Finish once the results panel is open. Watch must come before
 * Sample: it refreshes the position and the panel times that Sample and MoneyChanged read. Watch
 * and MoneyChanged both add events through Event, which stamps them with the last position and
 * distance. After Finish, further frames are ignored.
 */
#include "level/report/drive_recorder.h"

#include <cmath>
#include <filesystem>

#include "level/bus_setting.h"
#include "level/drop_point.h"
#include "level/hidden_levels.h"
#include "level/level_store.h"
#include "level/pick_up_point.h"
#include "level/report/drive_report_file.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/message_catalogue.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
constexpr float kLongestFrameStep = 20;  // m: far more than a bus drives in one frame
constexpr double kPaymentWindow = 1.0;  // s: a money loss this soon after a panel closed is its payment

bool Open(const GameObject* panel) { return panel && panel->activeInHierarchy(); }

bool IsMessage(std::string_view shown, const CatalogueMessage& m) {
    // Empty entries are skipped, or a blank message line would match a text that was never filled
    // in.
    for (std::string_view t : m.text)
        if (!t.empty() && shown == t) return true;
    return false;
}
}  // namespace

void DriveRecorder::OnSceneStart() {
    HiddenLevels(engine()).FindAll(engine(), stops_);  // the other cities' stops are never reached
    parked_.assign(stops_.size(), false);
}

// Takes the current state as the baseline, so money, happiness, a door already open or a stop
// already occupied at the start make no events; only later changes do.
void DriveRecorder::Begin() {
    log_.Clear();
    KeyValueStore& store = LevelStore(engine());
    log_.level = store.ReadInt(keys::kLevel);
    log_.city = log_.level >= 0 && log_.level < static_cast<int>(levelNames.size()) ? levelNames[log_.level] : "";
    start_ = engine().time().gameTime;
    next_ = 0;
    money_ = store.ReadInt(keys::kMoney);
    happy_ = BusSetting::happyLevel;
    door_ = BusSetting::isdoorOpen;
    dropParked_ = DropPoint::isPark;
    for (std::size_t i = 0; i < stops_.size(); ++i) parked_[i] = stops_[i]->isPark;
    distance_ = 0;
    if (setting && setting->Bus) {
        // Without this the first step would be measured from the world origin and could count as
        // distance.
        const Vec3 p = setting->Bus->position();
        lastX_ = p.x;
        lastZ_ = p.z;
    }
    started_ = true;
    finished_ = false;
}

void DriveRecorder::OnFrame() {
    if (!setting || !setting->Bus) return;
    if (!started_) Begin();
    if (finished_) return;
    const double t = engine().time().gameTime - start_;
    Watch(t);
    // A long frame owes several samples: with next_ at 5.0 and t at 5.25, three are added, for
    // 5.0, 5.1 and 5.2, and all carry time 5.25 and the same state.
    while (t >= next_) {
        Sample(t);
        next_ += kInterval;
    }
    if (Open(setting->levelCompletePanel)) Finish();
}

void DriveRecorder::Sample(double t) {
    DriveSample s;
    s.time = static_cast<float>(t);
    s.x = lastX_;
    s.z = lastZ_;
    s.distance = distance_;
    if (const VehicleController* v = setting->controllerV3) {
        s.speed = v->speedKmh;
        s.throttle = v->throttleInput;
        s.brake = v->brakeInput;
        s.gear = v->gear;
    }
    s.limit = setting->isSpeedLimit ? static_cast<float>(BusSetting::speedLimit) : 0.0f;
    s.happiness = BusSetting::happyLevel;
    s.cabin = setting->interTemprature;
    s.outside = setting->outerTemprature;
    log_.Add(s);
    // Money is compared per sample, not per frame, so an event's amount is the net change since
    // the previous sample.
    const int money = LevelStore(engine()).ReadInt(keys::kMoney);
    if (money != money_) MoneyChanged(t, money - money_);
    money_ = money;
}

void DriveRecorder::Watch(double t) {
    const Vec3 p = setting->Bus->position();
    // A rescue or a reset puts the bus elsewhere in one frame: that is no distance driven.
    const float step = std::hypot(p.x - lastX_, p.z - lastZ_);
    // A 25 m jump leaves distance_ alone, yet the position below still moves, so the next step is
    // measured from the new place.
    if (step < kLongestFrameStep) distance_ += step;
    lastX_ = p.x;
    lastZ_ = p.z;

    const BusSetting& s = *setting;
    if (Open(s.fuelFillPanel) || Open(s.fuelAmoutSelectionPanel) || Open(s.lowFuelPanel)) seen_[kFuel] = t;
    if (Open(s.servicePayPanel) || Open(s.servicePanel) || Open(s.requestOilChangePanel) ||
        Open(s.requestTireChangePanel) || Open(s.tireChangePanel) || Open(s.washPanel) || Open(s.washRequestPanel))
        seen_[kService] = t;
    if (Open(s.rescuePanel) || Open(s.ResetPanel)) seen_[kRescue] = t;
    if (Open(s.tollPlazaPanel)) seen_[kToll] = t;

    // A fine's message may come up just after its money went: the note waits a second for it.
    if (lastFine_ < log_.eventCount() && t - log_.event(lastFine_).time <= kPaymentWindow &&
        log_.event(lastFine_).Note().empty())
        log_.SetNote(lastFine_, FineMessage());

    for (std::size_t i = 0; i < stops_.size(); ++i)
        if (stops_[i]->isPark != parked_[i]) {
            parked_[i] = stops_[i]->isPark;
            if (parked_[i]) Event(t, DriveEventKind::StopReached, 0, stops_[i]->gameObject().name);
        }
    if (DropPoint::isPark != dropParked_) {
        dropParked_ = DropPoint::isPark;
        if (dropParked_) Event(t, DriveEventKind::StopReached, 0, "drop");
    }
    if (BusSetting::isdoorOpen != door_) {
        door_ = BusSetting::isdoorOpen;
        Event(t, door_ ? DriveEventKind::DoorOpen : DriveEventKind::DoorClose, 0, {});
    }
    const float meter = s.breakeImage ? s.breakeImage->fillAmount() : 0.0f;
    // The amount is stored as a positive loss: from 90 to 84 gives 6. A rise makes no event and
    // only moves the baseline. The climate messages are tested first, so they win over a full
    // brake meter.
    if (BusSetting::happyLevel < happy_) {
        const std::string_view shown = s.msgText ? std::string_view(s.msgText->text) : std::string_view{};
        DriveEventKind kind = DriveEventKind::Crash;
        if (IsMessage(shown, messages::kHotWeatherTurnOnAc) || IsMessage(shown, messages::kColdWeatherTurnOnHeater))
            kind = DriveEventKind::Climate;
        else if (lastMeter_ >= 0.9f)  // the meter empties in the step that takes the loss
            kind = DriveEventKind::HardBrake;
        Event(t, kind, happy_ - BusSetting::happyLevel, shown);
    }
    happy_ = BusSetting::happyLevel;
    lastMeter_ = meter;
}

void DriveRecorder::MoneyChanged(double t, int change) {
    if (change > 0) {
        Event(t, DriveEventKind::Fare, change, {});
        return;
    }
    // The payment whose panel was open last, if only just; else a fine.
    int best = kNone;
    // A loss at t = 12.0 with the fuel panel last seen at 11.2 and the toll panel at 11.6 is a
    // toll: both are within the window and the toll is later. Had the latest panel been seen at
    // 10.5, it would be a fine. Zero in seen_ means never open.
    for (int k = kFuel; k < kPaymentCount; ++k)
        if (t - seen_[k] <= kPaymentWindow && seen_[k] > 0 && (best == kNone || seen_[k] > seen_[best])) best = k;
    // Indexed by Payment, so the order must follow that enum, with kNone standing for a fine.
    static constexpr DriveEventKind kinds[] = {DriveEventKind::Fine, DriveEventKind::Fuel, DriveEventKind::Maintenance,
                                               DriveEventKind::Rescue, DriveEventKind::Toll};
    // When the buffer is full Event returns false and the last entry belongs to something else, so
    // lastFine_ must not move to it.
    if (Event(t, kinds[best], change, best == kNone ? FineMessage() : "") && best == kNone)
        lastFine_ = log_.eventCount() - 1;
}

// The fine's own words, from the fine line or the speed-limit prompt, whichever is up.
std::string_view DriveRecorder::FineMessage() const {
    // The fine line is asked first, so it wins when both are up; an empty result leaves the note
    // empty and lets Watch try again on later frames.
    if (Open(setting->msgPanelFine) && setting->msgTextFine) return setting->msgTextFine->text;
    if (Open(setting->msgPannelSpeedLimit) && setting->msgTextSpeedLimit) return setting->msgTextSpeedLimit->text;
    return {};
}

bool DriveRecorder::Event(double t, DriveEventKind kind, int amount, std::string_view note) {
    DriveEvent e;
    e.time = static_cast<float>(t);
    e.x = lastX_;
    e.z = lastZ_;
    e.distance = distance_;
    if (const VehicleController* v = setting->controllerV3) e.speed = v->speedKmh;
    e.limit = setting->isSpeedLimit ? static_cast<float>(BusSetting::speedLimit) : 0.0f;
    e.kind = kind;
    e.amount = amount;
    e.SetNote(note);
    return log_.Add(e);
}

void DriveRecorder::Finish() {
    // Set before writing, so a failed save is not tried again on each later frame.
    finished_ = true;
    // Beside the save; a save kept in memory only keeps no report either.
    const std::string& save = LevelStore(engine()).path();
    if (save.empty()) return;
    std::string error;
    if (!SaveCityReport(log_, std::filesystem::path(save).parent_path().string(), error)) engine().log().Write("drive report not kept: " + error);
}

}  // namespace bus
