// What one level's drive looked like: samples at 10 Hz of game time and the events with their
// time and place, in buffers sized once when the log is made, so recording never allocates.
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace bus {

struct DriveSample {
    float time = 0;        // s of game time since the level started
    float x = 0, z = 0;    // world position of the bus
    float distance = 0;    // m driven since the start
    float speed = 0;       // km/h
    float limit = 0;       // km/h in force, 0 where none
    float throttle = 0, brake = 0;  // 0..1
    int gear = 0;          // -1 reverse, 0 first forward gear, ...
    int happiness = 100;   // percent
    float cabin = 0, outside = 0;   // degrees Celsius
};

enum class DriveEventKind { StopReached, DoorOpen, DoorClose, Fare, Fine, Toll, HardBrake, Crash, Climate, Maintenance, Fuel, Rescue, Count };

std::string_view NameOf(DriveEventKind kind);  // CSV and label ids: "stop", "door_open", ...
bool KindFromName(std::string_view name, DriveEventKind& out);

struct DriveEvent {
    static constexpr std::size_t kNoteSize = 64;
    float time = 0, x = 0, z = 0, distance = 0;
    float speed = 0, limit = 0;  // km/h at that moment: what a speed camera saw
    DriveEventKind kind = DriveEventKind::StopReached;
    int amount = 0;        // money change (fare > 0, charges < 0), or happiness lost
    std::array<char, kNoteSize> note{};  // the message the player saw, cut to fit; UTF-8

    std::string_view Note() const;
    void SetNote(std::string_view text);  // cut at a whole UTF-8 character
};

struct DriveTotals {
    float seconds = 0, metres = 0, topSpeed = 0, secondsOverLimit = 0;
    int fares = 0, fines = 0, tolls = 0, fuel = 0, maintenance = 0, rescue = 0;
    int happinessLost = 0, hardBrakes = 0, crashes = 0, stops = 0;
};

class DriveLog {
public:
    static constexpr std::size_t kDefaultSamples = 18000;  // 30 minutes at 10 Hz
    static constexpr std::size_t kDefaultEvents = 1024;

    explicit DriveLog(std::size_t sampleCapacity = kDefaultSamples, std::size_t eventCapacity = kDefaultEvents);

    void Clear();
    // False when the buffer is full: the drive goes on, the report ends at the last sample kept.
    bool Add(const DriveSample& s);
    bool Add(const DriveEvent& e);
    void SetNote(std::size_t event, std::string_view note) { events_[event].SetNote(note); }

    std::size_t sampleCount() const { return samples_n_; }
    std::size_t eventCount() const { return events_n_; }
    const DriveSample& sample(std::size_t i) const { return samples_[i]; }
    const DriveEvent& event(std::size_t i) const { return events_[i]; }
    std::size_t droppedSamples() const { return dropped_samples_; }
    std::size_t droppedEvents() const { return dropped_events_; }
    DriveTotals Totals() const;

    std::string city;      // the level's name, for the report's title
    int level = -1;

private:
    std::size_t sample_cap_, event_cap_;
    std::unique_ptr<DriveSample[]> samples_;
    std::unique_ptr<DriveEvent[]> events_;
    std::size_t samples_n_ = 0, events_n_ = 0, dropped_samples_ = 0, dropped_events_ = 0;
};

}  // namespace bus
