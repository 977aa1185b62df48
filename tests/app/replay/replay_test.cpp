// Replays: a headless autoplayed level recorded on a fresh save and played back into another
// fresh save ends with every stored value equal, bit for bit; a replay of another version, a
// save already in use and a recording cut short by a killed game are told apart; the recorder
// costs no allocation per step.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/app_options.h"
#include "app/game_session.h"
#include "app/replay/object_path.h"
#include "app/replay/replay_driver.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_recorder.h"
#include "common/alloc_counter.h"
#include "common/xvfb_server.h"
#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/first_run.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus {
namespace {

namespace fs = std::filesystem;

// What a finished command printed and how it ended. code stays -1 if the pipe could not be opened
// and is -1 after death by a signal, so neither can pass for an exit code of 0 or 1.
struct GameRun {
    std::string out;
    int code = -1;
};

// Folds stderr into the captured text and reads until the pipe closes; only then does pclose wait
// for the command and give its status.
GameRun Shell(const std::string& command) {
    GameRun r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The quotes keep a program path with spaces in one piece. args goes to the shell as it stands, so
// callers quote their own paths.
GameRun Game(const std::string& args) { return Shell(std::string("'") + BUS_SIM_EXE + "' " + args); }

// Owns a new directory and removes it with all it holds at the end of the scope, so a test's saves
// and replays must be read before that.
struct TempDir {
    std::string path;
    TempDir() {
        // mkdtemp writes the unique name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char dir[] = "/tmp/bus-sim-replay-XXXXXX";
        if (mkdtemp(dir)) path = dir;
    }
    ~TempDir() {
        // With an error_code a failed removal is ignored rather than thrown out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Keeps each byte as it is, line ends and zeros included, because the tests cut and patch replays
// by offset. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
// The temporary stream is closed at the end of the statement, so the data is written out before a
// game is started on the file. The directory must already exist.
void WriteFile(const std::string& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

// Every key of one save against the other: same type and the same bits.
void ExpectSameSaves(const std::string& a, const std::string& b) {
    KeyValueStore sa(a), sb(b);
    // Without a lower bound two empty saves would count as equal.
    ASSERT_GT(sa.entries().size(), 10u);
    // The loop below walks only the first save's keys, so a key found only in the second shows up
    // here alone.
    EXPECT_EQ(sa.entries().size(), sb.entries().size());
    for (const auto& [key, va] : sa.entries()) {
        auto it = sb.entries().find(key);
        ASSERT_NE(it, sb.entries().end()) << key;
        const StoredValue& vb = it->second;
        EXPECT_EQ(static_cast<int>(va.type), static_cast<int>(vb.type)) << key;
        EXPECT_EQ(va.intValue, vb.intValue) << key;
        // Compares the bits: with == a 0.0 would match a -0.0, and a NaN would not match itself.
        EXPECT_EQ(std::memcmp(&va.floatValue, &vb.floatValue, sizeof(float)), 0)
            << key << ": " << va.floatValue << " vs " << vb.floatValue;
        EXPECT_EQ(va.stringValue, vb.stringValue) << key;
    }
}

// One recording shared by the tests that play it: autoplay level 0 on a fresh save.
class ReplayRun : public ::testing::Test {
protected:
    // Runs once, before the suite's first test. The exit code is kept rather than checked here;
    // each test asserts it first and prints the recording's output if it was not 0.
    static void SetUpTestSuite() {
        recorded_ = new TempDir;
        const GameRun r = Game("--headless --autoplay --level 0 --seed 77 --save-dir '" + recorded_->path + "'");
        recordOut_ = new std::string(r.out);
        recordCode_ = r.code;
    }
    static void TearDownTestSuite() {
        delete recorded_;
        delete recordOut_;
    }
    // No option in the recording command asks for a replay: the game leaves this file inside its
    // save directory by itself.
    static std::string File() { return recorded_->path + "/replays/last.replay"; }
    static inline TempDir* recorded_ = nullptr;
    static inline std::string* recordOut_ = nullptr;
    static inline int recordCode_ = -1;
};

TEST_F(ReplayRun, HeadlessReplayEndsWithEveryStoredValueBitForBit) {
    ASSERT_EQ(recordCode_, 0) << *recordOut_;
    ASSERT_TRUE(fs::exists(File()));
    TempDir played;
    const GameRun r = Game("--headless --replay '" + File() + "' --save-dir '" + played.path + "'");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out.find("went otherwise"), std::string::npos) << r.out;
    ExpectSameSaves(recorded_->path, played.path);
    KeyValueStore s(played.path);
    EXPECT_GT(s.ReadInt(keys::kMoney), 1000) << "the replayed level was driven to its results";
    EXPECT_NE(r.out.find("money " + std::to_string(s.ReadInt(keys::kMoney))), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("holds exactly what it held at the recording's end"), std::string::npos) << r.out;

    // The recording's own word on its end state is checked: a different one fails the replay.
    std::string data = ReadFile(File());
    // The end record is the last 9 bytes, the letter E and 8 more. Checking the letter first makes
    // sure the change below lands in that record and not in some other one.
    ASSERT_EQ(data[data.size() - 9], 'E');
    // Flips a single bit, so the file keeps its length and still reads as a whole recording. The
    // drive plays as before and only the comparison at the end can fail.
    data.back() = static_cast<char>(data.back() ^ 1);
    TempDir other;
    WriteFile(other.path + "/changed.replay", data);
    const GameRun changed = Game("--headless --replay '" + other.path + "/changed.replay' --save-dir '" + other.path + "/save'");
    EXPECT_EQ(changed.code, 1) << changed.out;
    EXPECT_NE(changed.out.find("differs from the recording's end"), std::string::npos) << changed.out;
}

TEST_F(ReplayRun, ARecordingCutShortByAKilledGamePlaysUpToItsLastRecord) {
    ASSERT_EQ(recordCode_, 0) << *recordOut_;
    TempDir cut;
    const std::string data = ReadFile(File());
    const std::string file = cut.path + "/cut.replay";
    // A recording of 300,000 bytes would keep its first 100,005: the header and the early drive,
    // but not the end record.
    WriteFile(file, data.substr(0, data.size() / 3 + 5));  // ends inside a record
    ReplayData read;
    std::string error;
    // A file that stops inside a record is still read successfully. The whole records before the
    // cut are kept and cutShort tells the caller about the rest.
    ASSERT_TRUE(ReadReplay(file, read, error)) << error;
    EXPECT_TRUE(read.cutShort);
    EXPECT_GT(read.frames.size(), 1000u);
    const GameRun r = Game("--headless --replay '" + file + "' --save-dir '" + cut.path + "/save'");
    // The cut took away the recorded end state, so there is nothing to compare the save with, and
    // playing up to the last whole record counts as success.
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("ends early"), std::string::npos) << r.out;
    KeyValueStore s(cut.path + "/save");
    EXPECT_EQ(s.ReadInt(keys::kMoney), 1000) << "a third of the drive: no results yet";
}

TEST_F(ReplayRun, AnotherVersionOrASaveInUseIsRefused) {
    ASSERT_EQ(recordCode_, 0) << *recordOut_;
    TempDir dir;
    std::string data = ReadFile(File());
    // The line end is part of the searched text, so the whole version line is replaced and not
    // just the start of a longer one.
    const std::string mine = std::string("version ") + BUS_SIM_VERSION + "\n";
    const std::size_t at = data.find(mine);
    ASSERT_NE(at, std::string::npos);
    data.replace(at, mine.size(), "version 0.0.1-old\n");
    WriteFile(dir.path + "/old.replay", data);
    GameRun r = Game("--headless --replay '" + dir.path + "/old.replay' --save-dir '" + dir.path + "/save'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find(std::string("recorded by bus-sim 0.0.1-old; this is bus-sim ") + BUS_SIM_VERSION), std::string::npos)
        << r.out;
    EXPECT_FALSE(fs::exists(dir.path + "/save/save.db")) << "it stops before playing";

    // The recorded save itself already holds progress: a replay never plays over it.
    r = Game("--headless --replay '" + File() + "' --save-dir '" + recorded_->path + "'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("already holds a save"), std::string::npos) << r.out;

    WriteFile(dir.path + "/junk.replay", "not a replay\n");
    r = Game("--headless --replay '" + dir.path + "/junk.replay'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("is not a bus-sim replay"), std::string::npos) << r.out;
}

// The header keeps keys and strings with spaces, percent signs and line ends, and floats to the bit.
TEST(ReplayFile, HeaderKeepsAwkwardKeysStringsAndFloatBits) {
    ReplayStart s;
    s.version = BUS_SIM_VERSION;
    // This seed needs 48 bits; a reader that kept only 32 would give back 0xfacecafe.
    s.seed = 0xfeedfacecafeULL;
    s.level = 3;
    s.autoplay = true;
    StoredValue i, f, str, empty;
    i.type = StoredValue::Type::Int;
    i.intValue = -7;
    f.type = StoredValue::Type::Float;
    // Written with six significant digits this value would come back as 0.1, so only a form that
    // keeps all the bits passes the memcmp below.
    f.floatValue = 0.1f + 1e-7f;
    str.type = StoredValue::Type::String;
    str.stringValue = "two words\n100% é";
    empty.type = StoredValue::Type::String;
    // The checks below go by index, so the entries must come back in this order. The empty string
    // has to survive as an entry of its own, or the count of four fails.
    s.stored = {{"a key", i}, {"%f", f}, {"s\n", str}, {"e", empty}};
    TempDir dir;
    const std::string file = dir.path + "/h.replay";
    WriteFile(file, ReplayHeader(s));
    ReplayData d;
    std::string error;
    ASSERT_TRUE(ReadReplay(file, d, error)) << error;
    EXPECT_EQ(d.start.seed, s.seed);
    EXPECT_EQ(d.start.level, 3);
    EXPECT_TRUE(d.start.autoplay);
    ASSERT_EQ(d.start.stored.size(), 4u);
    EXPECT_EQ(d.start.stored[0].first, "a key");
    EXPECT_EQ(d.start.stored[0].second.intValue, -7);
    EXPECT_EQ(d.start.stored[1].first, "%f");
    EXPECT_EQ(std::memcmp(&d.start.stored[1].second.floatValue, &f.floatValue, 4), 0);
    EXPECT_EQ(d.start.stored[2].first, "s\n");
    EXPECT_EQ(d.start.stored[2].second.stringValue, str.stringValue);
    EXPECT_EQ(d.start.stored[3].second.stringValue, "");
    // A header with no records after it is not taken for a recording cut short, although it has no
    // end record either.
    EXPECT_FALSE(d.cutShort);

    // A header that lies about its keys, or a record of an unknown kind, is refused.
    std::string bad = ReplayHeader(s);
    // Claims five keys while four follow. If the header no longer held this text, find would
    // return npos and replace would throw, so the case cannot pass unnoticed.
    bad.replace(bad.find("keys 4"), 6, "keys 5");
    WriteFile(file, bad);
    EXPECT_FALSE(ReadReplay(file, d, error));
    EXPECT_NE(error.find("wrong number"), std::string::npos) << error;
    // Z stands where a record's kind is expected. Unlike a file that merely stops too soon, this
    // is an error and the whole read fails.
    WriteFile(file, ReplayHeader(s) + "Z123");
    EXPECT_FALSE(ReadReplay(file, d, error));
    EXPECT_NE(error.find("damaged record"), std::string::npos) << error;
}

TEST(ReplayObjectPath, SameNamedSiblingsAreToldApartAndFoundAgain) {
    Engine engine;
    GameObject* canvas = engine.CreateObject("Canvas");
    engine.CreateObject("Canvas");
    GameObject* panel = engine.CreateObject("Panel", canvas);
    engine.CreateObject("Pay", panel);
    GameObject* second = engine.CreateObject("Pay", panel);
    engine.FlushCreated();
    char path[128];
    ASSERT_GT(ObjectPath(engine, *second, path, sizeof path), 0u);
    // The number counts same-named siblings from 0 at each level, so the second Pay is #1 while
    // the Canvas and Panel above it are both #0.
    EXPECT_STREQ(path, "Canvas#0/Panel#0/Pay#1");
    EXPECT_EQ(FindObjectByPath(engine, path), second);
    EXPECT_EQ(FindObjectByPath(engine, "Canvas#0/Panel#0/Pay#2"), nullptr);
    // The second Canvas has no Panel, and the lookup must not fall back to the first one's.
    EXPECT_EQ(FindObjectByPath(engine, "Canvas#1/Panel#0"), nullptr);
    // The path has 22 characters and cannot fit in 8 bytes. The result is then 0 rather than a
    // shortened path, which could name another object.
    EXPECT_EQ(ObjectPath(engine, *second, path, 8), 0u) << "too long for the buffer";
}

// Recording a step, a frame and a button press touches no heap: the buffer is preallocated.
TEST(ReplayRecorder, StepsFramesAndPressesAllocateNothing) {
    // A counter that is not in use could report 0 whatever happened, so the test is skipped
    // instead of passing for nothing.
    if (!test::CounterWorks()) GTEST_SKIP() << "the allocation counter is not in use";
    BusSetting::ResetShared();
    TempDir dir;
    SessionOptions options;
    // This session saves to disk because the recording's path is worked out from the store's path.
    options.saveDir = dir.path;
    GameSession session(options);
    FirstRunSetup(session.store(), session.engine().system());
    session.store().WriteInt(keys::kLevel, 0);
    Engine& engine = session.engine();
    ASSERT_TRUE(session.Start(engine.scenes().IndexOf(kGamePlayScene)));
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    AppOptions app;
    const std::string file = ReplayRecorder::PathFor(session.store().path());
    ReplayRecorder* rec = ReplayRecorder::Attach(session, ReplayRecorder::StartOf(session, app), file);
    ASSERT_NE(rec, nullptr);
    BusSetting* bs = engine.FindFirstActive<BusSetting>();
    ASSERT_TRUE(bs && bs->controllerV3);
    Button* door = bs->DoorButton ? bs->DoorButton->GetComponent<Button>() : nullptr;
    ASSERT_NE(door, nullptr);
    const long before = rec->stepsRecorded();
    const long allocations = test::AllocationsDuring([&] {
        // Calls the recorder's tap directly instead of running frames, so the count covers the
        // work of recording and not what the engine allocates in a frame.
        for (int i = 0; i < 2000; ++i) InputTap::vehicleStep(*bs->controllerV3);
        for (int i = 0; i < 200; ++i) rec->OnFrame();
        // acts is not used by name, but it has to stay alive through the loop: it spans all 50
        // presses, which are expected in the file as 50 events.
        DriverActs acts;
        for (int i = 0; i < 50; ++i) InputTap::Acted(*door, ButtonAct::Click);
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(rec->stepsRecorded() - before, 2000);
    // Records wait in the preallocated buffer, so they must be flushed before the file is read
    // back.
    rec->Flush();
    ReplayData d;
    std::string error;
    ASSERT_TRUE(ReadReplay(file, d, error)) << error;
    EXPECT_EQ(d.steps.size(), 2000u);
    EXPECT_EQ(d.frames.size(), 200u);
    ASSERT_EQ(d.events.size(), 50u);
    // The path stored with a press has to lead back to the very object whose button was pressed.
    EXPECT_EQ(FindObjectByPath(engine, d.events[0].path), bs->DoorButton);
    engine.Destroy(&rec->gameObject());
    // The tap is checked only after a frame has followed Destroy. It is shared state, so one left
    // set would still be called by buses in later tests, with its recorder gone.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(InputTap::vehicleStep, nullptr) << "the taps go with the recorder";
}

}  // namespace
}  // namespace bus

namespace bus {
namespace {

// The driver feeds each recorded step to the driven bus, works the ops at their frames, and
// counts what it could not do: a button no longer there, more steps than were recorded.
TEST(ReplayDriverTest, FeedsStepsAndOpsAtTheirFramesAndCountsWhatWentOtherwise) {
    BusSetting::ResetShared();
    SessionOptions options;
    options.memoryStore = true;
    GameSession session(options);
    ReplayData data;
    data.start.version = BUS_SIM_VERSION;
    data.start.seed = 5;
    data.start.level = 0;
    FirstRunSetup(session.store(), session.engine().system());  // a first run's values, as a recording would hold them
    for (const auto& [key, value] : session.store().entries()) data.start.stored.emplace_back(key, value);
    data.frames.assign(120, 1.0 / 60);
    // 50 steps to a second make 0.02 s each, while the 120 frames last two seconds and need about
    // 100 steps. The supply runs out halfway, which stepsRanOut reports at the end.
    data.steps.assign(50, ReplayStep{1, 0, 0.25f, 0});  // a second of full throttle, then nothing recorded
    ReplayEvent indicator;
    indicator.frame = 30;
    indicator.inFrame = true;
    indicator.isButton = false;
    indicator.op = ReplayOp::Indicator;
    // An event carries its value as a float, so the enum goes through int on the way in.
    indicator.value = static_cast<float>(static_cast<int>(Indicator::Right));
    // Names an object that is not in the scene. The driver must count it as missed and play on, so
    // it is set for frame 40, after the check that nothing was missed by frame 30.
    ReplayEvent gone;
    gone.frame = 40;
    gone.path = "No Such Canvas#0/Button#0";
    data.events = {indicator, gone};
    std::string error;
    ReplayDriver* driver = ReplayDriver::Start(session, std::move(data), error);
    ASSERT_NE(driver, nullptr) << error;
    BusSetting* bs = session.engine().FindFirstActive<BusSetting>();
    ASSERT_TRUE(bs && bs->controllerV3);
    VehicleController& vc = *bs->controllerV3;
    for (int f = 0; f < 30; ++f) ASSERT_TRUE(driver->Advance());  // frames 0 .. 29
    EXPECT_EQ(vc.indicator, Indicator::Off);
    EXPECT_FLOAT_EQ(vc.throttleInput, 1);
    EXPECT_FLOAT_EQ(vc.steerInput, 0.25f);
    ASSERT_TRUE(driver->Advance());
    EXPECT_EQ(vc.indicator, Indicator::Right) << "the op runs in its own frame, 30";
    EXPECT_EQ(driver->missed(), 0);
    // 31 frames have been played by now; the loop plays the other 89, frame 40 with its missing
    // button among them, and ends when Advance returns false.
    while (driver->Advance()) {}
    EXPECT_TRUE(driver->finished());
    EXPECT_EQ(driver->framesPlayed(), 120u);
    EXPECT_EQ(driver->missed(), 1) << "the button that is not there";
    EXPECT_TRUE(driver->stepsRanOut());
    session.engine().Destroy(&driver->gameObject());
    session.engine().Frame(1.0 / 60);
    EXPECT_EQ(InputTap::vehicleStep, nullptr);
}

}  // namespace
}  // namespace bus

namespace bus {
namespace {

// In the window the replay plays and is drawn, with its speed label over the scene.
TEST_F(ReplayRun, PlaysInTheWindowAndTakesItsPicture) {
    ASSERT_EQ(recordCode_, 0) << *recordOut_;
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    test::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << server.why();
    TempDir dir;
    const std::string shot = dir.path + "/replay.png";
    // DISPLAY is set in front of the command, so it holds for the game alone and not for the test
    // process. Without --headless the game opens its window on the virtual display.
    const GameRun r = Shell("DISPLAY=" + server.display() + " '" + BUS_SIM_EXE + "' --replay '" + File() +
                            "' --save-dir '" + dir.path + "/save' --screenshot '" + shot + "' --after-seconds 2");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("saved " + shot), std::string::npos) << r.out;
    // The size only tells a real picture from an empty or nearly empty file; what is drawn in it
    // is not checked.
    EXPECT_GT(fs::file_size(shot), 10000u);
}

}  // namespace
}  // namespace bus
