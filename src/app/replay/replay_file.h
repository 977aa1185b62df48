// The replay file: a text header (the game version, the format, the seed, how the run entered
// the game and every stored value it started from), then binary records in the order they
// happened: each frame's length, each physics step's pedals and wheel, and each button the
// driver worked, with its frame. Records are whole or dropped, so a file cut short by a killed
// game still plays up to its last whole record.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/input_tap.h"
#include "platform/store/stored_value.h"

namespace bus {

constexpr int kReplayFormat = 1;

struct ReplayStart {
    std::string version;     // the game that recorded it
    std::uint64_t seed = 0;
    int level = -1;          // how the run entered the game, as --level and --autoplay say
    bool autoplay = false;
    std::vector<std::pair<std::string, StoredValue>> stored;  // the save at the start, by key
};

// One step of the driven bus: throttle, brake, steer, handbrake.
using ReplayStep = std::array<float, 4>;

// What the driver did between or inside frames. Ops are the driver's actions that are not a
// button: they go through the same calls the built-in driver makes.
enum class ReplayOp : std::uint8_t {
    StartEngine = 1, Rescue = 2, FuelSlider = 3, NextLevel = 4, SelectLevel = 5,
    HighBeam = 6,   // toggled
    Indicator = 7,  // value: the Indicator it was set to
    Camera = 8,     // the next camera view (it shows or hides the map canvas)
};
constexpr int kLastReplayOp = 8;

struct ReplayEvent {
    std::uint32_t frame = 0;  // frames since the recording began
    bool inFrame = false;     // during the frame (false: before it started)
    bool isButton = true;
    ButtonAct act = ButtonAct::Click;
    ReplayOp op = ReplayOp::StartEngine;
    float value = 0;          // the op's argument
    std::string path;         // the button's object, "Canvas#0/Panel#0/PayButton#0"
};

struct ReplayData {
    ReplayStart start;
    std::vector<double> frames;
    std::vector<ReplayStep> steps;
    std::vector<ReplayEvent> events;  // in the order they happened
    bool cutShort = false;            // the file ended inside a record
    bool hasEnd = false;              // the recording ended normally and holds its end state
    std::uint64_t endState = 0;       // StoreDigest of the save when it ended
};

class KeyValueStore;
// One number for every stored key and value, in key order: equal saves give equal digests.
std::uint64_t StoreDigest(const KeyValueStore& store);

// The header's text, ending with the line "data".
std::string ReplayHeader(const ReplayStart& start);
// False with `error` set when the file cannot be read, is not a replay, or another version or
// format of the game wrote it ("recorded by bus-sim 0.3.0; this is 0.4.0").
bool ReadReplay(const std::string& path, ReplayData& out, std::string& error);

// Record tags and sizes (little-endian payloads, as the machine writes them: a replay is for
// the same binary).
namespace replay_record {
constexpr char kFrame = 'F';   // double dt
constexpr char kStep = 'S';    // 4 floats
constexpr char kButton = 'B';  // u32 frame, u8 inFrame, u8 act, u16 length, path
constexpr char kOp = 'O';      // u32 frame, u8 inFrame, u8 op, float value
constexpr char kEnd = 'E';     // u64 StoreDigest: the last record of a recording that ended
}  // namespace replay_record

}  // namespace bus
