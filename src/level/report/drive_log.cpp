/*
 * Records a drive as samples and events in two arrays of fixed capacity, and sums them up on
 * request. The constructor allocates both; Add copies into the next free slot or, when full,
 * counts the entry as dropped. Clear resets only the counters, so the storage is reused, and
 * Totals reads just the entries below them.
 */
#include "level/report/drive_log.h"

#include <algorithm>
#include <cstring>

namespace bus {

namespace {
// Indexed by enum value, so the names must stay in DriveEventKind's order. A kind added without a
// name here would get an empty one.
constexpr std::array<std::string_view, static_cast<std::size_t>(DriveEventKind::Count)> kNames = {
    "stop", "door_open", "door_close", "fare", "fine", "toll", "hard_brake", "crash", "climate", "maintenance", "fuel", "rescue"};
}  // namespace

std::string_view NameOf(DriveEventKind kind) { return kNames[static_cast<std::size_t>(kind)]; }

// On an unknown name `out` is left untouched, so the result has to be checked first.
bool KindFromName(std::string_view name, DriveEventKind& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            out = static_cast<DriveEventKind>(i);
            return true;
        }
    return false;
}

std::string_view DriveEvent::Note() const { return {note.data(), ::strnlen(note.data(), note.size())}; }

void DriveEvent::SetNote(std::string_view text) {
    // One byte is kept for the terminator. If the cut falls after the first byte of a two-byte
    // character, text[n] is its continuation byte, and stepping back once drops the whole
    // character.
    std::size_t n = std::min(text.size(), note.size() - 1);
    // Back off continuation bytes so a cut never splits a character.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    if (n > 0) std::memcpy(note.data(), text.data(), n);  // an empty view may hold no pointer
    note[n] = '\0';
}

DriveLog::DriveLog(std::size_t sampleCapacity, std::size_t eventCapacity)
    : sample_cap_(sampleCapacity),
      event_cap_(eventCapacity),
      samples_(new DriveSample[sampleCapacity]),
      events_(new DriveEvent[eventCapacity]) {}

void DriveLog::Clear() { samples_n_ = events_n_ = dropped_samples_ = dropped_events_ = 0; }

bool DriveLog::Add(const DriveSample& s) {
    if (samples_n_ == sample_cap_) {
        ++dropped_samples_;
        return false;
    }
    samples_[samples_n_++] = s;
    return true;
}

bool DriveLog::Add(const DriveEvent& e) {
    if (events_n_ == event_cap_) {
        ++dropped_events_;
        return false;
    }
    events_[events_n_++] = e;
    return true;
}

DriveTotals DriveLog::Totals() const {
    DriveTotals t;
    for (std::size_t i = 0; i < samples_n_; ++i) {
        const DriveSample& s = samples_[i];
        // Time and distance are running values, so the last sample's stand as the totals; samples
        // must be added in time order.
        t.seconds = s.time;
        t.metres = s.distance;
        t.topSpeed = std::max(t.topSpeed, s.speed);
        // The whole interval since the previous sample is charged to this one: samples at 10.0 s
        // and 10.5 s, the second over its limit, add 0.5 s. The first sample has no interval, and
        // a limit of zero or less counts as none.
        if (i > 0 && s.limit > 0 && s.speed > s.limit) t.secondsOverLimit += s.time - samples_[i - 1].time;
    }
    for (std::size_t i = 0; i < events_n_; ++i) {
        const DriveEvent& e = events_[i];
        switch (e.kind) {
            case DriveEventKind::StopReached: ++t.stops; break;
            case DriveEventKind::Fare: t.fares += e.amount; break;
            // Costs are subtracted so that negative amounts give positive totals: an amount of -50
            // raises fines by 50.
            case DriveEventKind::Fine: t.fines -= e.amount; break;
            case DriveEventKind::Toll: t.tolls -= e.amount; break;
            case DriveEventKind::Fuel: t.fuel -= e.amount; break;
            case DriveEventKind::Maintenance: t.maintenance -= e.amount; break;
            case DriveEventKind::Rescue: t.rescue -= e.amount; break;
            case DriveEventKind::HardBrake: ++t.hardBrakes; t.happinessLost += e.amount; break;
            case DriveEventKind::Crash: ++t.crashes; t.happinessLost += e.amount; break;
            case DriveEventKind::Climate: t.happinessLost += e.amount; break;
            default: break;
        }
    }
    return t;
}

}  // namespace bus
