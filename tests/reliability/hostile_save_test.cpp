// Saves made to hurt the game: a schema that runs code on the game's writes or holds more than
// the game wrote, rows the game never writes, and stored start poses that are not finite or lie
// far outside the level. Each is refused with a message or a log line, never followed.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "app/autopilot/autopilot.h"
#include "app/autoplay_run.h"
#include "app/game_session.h"
#include "level/bus_setting.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_test_dir.h"
#include "state/first_run.h"
#include "state/stored_keys.h"

namespace bus {
namespace {

using test::StoreTestDir;

// Damages saves on purpose and checks what the store and the game make of them. The schema and row
// tests write good keys through KeyValueStore, close it, and use Exec to alter save.db with plain
// SQLite before opening the store again. A foreign schema must get the whole file set aside, while
// odd rows only read as missing. The pose tests use an in-memory store instead: they spoil one
// value of a valid start pose and let the autopilot play the level to its end.
void Exec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db) << "\n" << sql;
    sqlite3_close(db);
}

// Returns -1 when the file does not open or has no kv table, which keeps failure apart from an
// empty table. It opens read-only so that counting does not alter the file.
int CountRows(const std::string& path) {
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            rows = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    // SQLite hands out a connection even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return rows;
}

std::vector<std::string> AsideFiles(const StoreTestDir& dir) {
    // The whole name must match: eight digits, six digits and, optionally, a further number. A
    // name with something else after that, such as a -wal suffix, is not counted.
    static const std::regex kAside(R"(save\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (std::regex_match(entry.path().filename().string(), kAside)) found.push_back(entry.path().string());
    return found;
}

// Stores Key0 to Key19, each holding its own number. The store goes out of scope on return, so the
// file is closed before a test opens it with SQLite directly.
void TwentyKeys(const StoreTestDir& dir) {
    KeyValueStore store(dir.path());
    for (int i = 0; i < 20; ++i) store.WriteInt("Key" + std::to_string(i), i);
}

struct SchemaCase {
    const char* name;
    const char* sql;
};

// GoogleTest finds this by argument type and prints the case name in failures instead of the
// struct's raw bytes.
void PrintTo(const SchemaCase& c, std::ostream* out) { *out << c.name; }

class HostileSchema : public ::testing::TestWithParam<SchemaCase> {};

TEST_P(HostileSchema, IsTreatedAsDamageKeptAsideAndNeverRun) {
    StoreTestDir dir;
    TwentyKeys(dir);
    Exec(dir.File("save.db"), GetParam().sql);
    // Taken after the damage was done, since it is the hostile file that must be kept byte for
    // byte.
    const std::string before = test::ReadBytes(dir.File("save.db"));
    const int rows = CountRows(dir.File("save.db"));
    {
        // The inner block closes the store before the files on disk are examined.
        KeyValueStore store(dir.path());
        EXPECT_NE(store.notice().find("damaged"), std::string::npos) << store.notice();
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.ReadInt("Key7"), 0) << "nothing of the hostile file is played";
        // Fifty writes over twenty keys: each key is first inserted and later updated at least
        // once, so both insert and update triggers would have fired had the schema survived. Key9
        // is written at i = 9, 29 and 49 and ends as 100 + 49 = 149.
        for (int i = 0; i < 50; ++i) {
            store.WriteInt("Key" + std::to_string(i % 20), 100 + i);
            store.Flush();
        }
    }
    const std::vector<std::string> aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(test::ReadBytes(aside[0]) == before) << "the kept file was changed";
    // Compared with the count taken earlier and not with 20, because the case that rebuilds the
    // table copies only values below 5 and leaves five rows.
    EXPECT_EQ(CountRows(aside[0]), rows);
    EXPECT_EQ(CountRows(dir.File("save.db")), 20) << "the game's writes all landed in the fresh save";
    KeyValueStore reopened(dir.path());
    // An empty notice shows that the replacement save is accepted as sound and the damage is not
    // reported again.
    EXPECT_EQ(reopened.notice(), "");
    EXPECT_EQ(reopened.ReadInt("Key9"), 149);
}

// The three triggers would act on the game's own writes. Keys compare as text, so with the first
// one an update of Key1 would delete all others but Key0. The table, view and index are merely
// objects that do not belong there, and the last case keeps the table's name and columns but adds
// a CHECK that refuses values from 5 up.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSchema,
    ::testing::Values(
        SchemaCase{"TriggerThatDeletesKeys",
                   "CREATE TRIGGER wipe AFTER UPDATE ON kv BEGIN DELETE FROM kv WHERE key > NEW.key; END"},
        SchemaCase{"RecursiveTrigger",
                   "CREATE TRIGGER again AFTER UPDATE ON kv BEGIN UPDATE kv SET ival = ival + 1 WHERE key = NEW.key; END"},
        SchemaCase{"InsertTrigger",
                   "CREATE TRIGGER grow AFTER INSERT ON kv BEGIN INSERT INTO kv VALUES(NEW.key || 'x', 1, 0, 0, NULL); END"},
        SchemaCase{"AnotherTable", "CREATE TABLE extra(x)"},
        SchemaCase{"AView", "CREATE VIEW everything AS SELECT * FROM kv"},
        SchemaCase{"AnIndex", "CREATE INDEX by_type ON kv(type)"},
        SchemaCase{"AChangedTable",
                   "ALTER TABLE kv RENAME TO old; CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                   " ival INTEGER CHECK(ival < 5), fval REAL, sval TEXT) WITHOUT ROWID;"
                   " INSERT INTO kv SELECT * FROM old WHERE ival < 5; DROP TABLE old"}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows of the right table that the game never writes read as missing keys; the rest still loads.
TEST(HostileRows, RowsTheGameNeverWritesReadAsMissing) {
    StoreTestDir dir;
    TwentyKeys(dir);
    // The schema stays as the game made it, so the file is not set aside and the notice is empty.
    // Each row is wrong in its own way: an unknown type number, text or a number too large where
    // an int belongs, a negative ival in a float's row, a blob for a string, and a type that is
    // not a number.
    Exec(dir.File("save.db"),
         "INSERT INTO kv VALUES('UnknownType', 9, 5, NULL, NULL);"
         "INSERT INTO kv VALUES('TextInt', 1, 'twelve', NULL, NULL);"
         "INSERT INTO kv VALUES('HugeInt', 1, 9223372036854775807, NULL, NULL);"
         "INSERT INTO kv VALUES('NegativeBits', 2, -1, NULL, NULL);"
         "INSERT INTO kv VALUES('BlobString', 3, NULL, NULL, x'00ff');"
         "INSERT INTO kv VALUES('NullType', 'x', 1, NULL, NULL);");
    KeyValueStore store(dir.path());
    EXPECT_EQ(store.notice(), "");
    for (const char* key : {"UnknownType", "TextInt", "HugeInt", "NullType"}) EXPECT_EQ(store.ReadInt(key), 0) << key;
    EXPECT_EQ(store.ReadFloat("NegativeBits"), 0.0f);
    EXPECT_EQ(store.ReadString("BlobString"), "");
    // A good key beside the bad rows must still load, so one odd row may not spoil the rest.
    EXPECT_EQ(store.ReadInt("Key19"), 19);
}

struct PoseCase {
    const char* name;
    const char* key;  // the stored value that is wrong; the others hold the start marker's own pose
    float value;
};

void PrintTo(const PoseCase& c, std::ostream* out) { *out << c.name; }

class HostilePose : public ::testing::TestWithParam<PoseCase> {};

// A resumed level with such a pose starts at the level's start position, says so in the log,
// and the built-in driver still plays it to its results in ordinary time.
TEST_P(HostilePose, LevelStartsAtItsStartPositionAndStillCompletes) {
    // State shared between sessions would carry over from the case before, so it is reset before
    // the session is made.
    BusSetting::ResetShared();
    SessionOptions options;
    options.memoryStore = true;
    GameSession session(options);
    Engine& engine = session.engine();
    KeyValueStore& store = session.store();
    // Runs before the writes below, so that they have the last word over anything it stores.
    FirstRunSetup(store, engine.system());
    const Pose& start = session.content().levels[0].start;
    store.WriteInt(keys::kLevel, 0);
    store.WriteString(keys::kSave, keys::kYes);
    store.WriteFloat(keys::kX, start.x);
    store.WriteFloat(keys::kY, start.y);
    store.WriteFloat(keys::kZ, start.z);
    store.WriteFloat(keys::kYR, start.heading);
    // Must come after the four writes above, as it replaces one of them. For XNaN the stored X
    // becomes NaN while Y, Z and heading keep the start marker's values, so a refusal can only be
    // due to X.
    store.WriteFloat(GetParam().key, GetParam().value);

    // Started before the session, so loading the level counts towards the time limit as well.
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(session.Start(engine.scenes().IndexOf("Game Play")));
    engine.Frame(1.0 / 60.0);
    bool logged = false;
    // rfind with position 0 matches only at the start of the line, and the flag stays true once
    // one line has matched.
    for (const std::string& line : engine.log().lines()) logged = logged || line.rfind("Stored start pose X ", 0) == 0;
    EXPECT_TRUE(logged) << "no log line for the refused pose";
    BusSetting* setting = engine.FindFirstActive<BusSetting>();
    // An ASSERT, because the next line dereferences both pointers.
    ASSERT_TRUE(setting && setting->Bus);
    const Vec3 bus = setting->Bus->position();
    // The tolerance leaves room for what the bus does in the one frame already run. A NaN position
    // fails as well, since no comparison with NaN is true.
    EXPECT_NEAR(bus.x, start.x, 1.0f);
    EXPECT_NEAR(bus.z, start.z, 1.0f);

    Autopilot* pilot = AddAutopilot(engine);
    pilot->report = [](const std::string&) {};
    EXPECT_TRUE(PlayOneLevel(engine, *pilot, 900));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_LT(seconds, 30.0) << "the level took " << seconds << " s of real time";
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Four values are not finite; the other three are finite but absurd, so a test for finiteness
// alone would let them through. At 1e29 neighbouring floats lie so far apart that subtracting 360
// from such a heading leaves it unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, HostilePose,
                         ::testing::Values(PoseCase{"XNaN", keys::kX, kNaN}, PoseCase{"ZInfinite", keys::kZ, kInf},
                                           PoseCase{"YMinusInfinite", keys::kY, -kInf},
                                           PoseCase{"YRNaN", keys::kYR, kNaN}, PoseCase{"X1e29", keys::kX, 1e29f},
                                           PoseCase{"ZFarOutside", keys::kZ, -1e6f},
                                           PoseCase{"YR1e29", keys::kYR, 1e29f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bus
