// The store when things go wrong: a kill right after a write, a damaged or foreign save file,
// a directory it cannot use, a write that cannot reach the file for a while.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <regex>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/store/key_value_store.h"
#include "platform/store/store_test_dir.h"

namespace bus {
namespace {

using test::ReadBytes;
using test::StoreTestDir;
using test::WriteBytes;

// Each test puts a store in front of a bad file, folder or lock, then checks what it reports
// through notice() and persistent() and what is left on disk. The helpers prepare that state with
// raw bytes or direct SQLite calls, so the damage doesn't pass through the store's own writes.
// Damage is done while no store is open, since closing one merges its -wal and would change the
// files. Random bytes come from fixed seeds, which makes a failure repeatable and lets a test
// build the expected contents again.
std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

// Talks to SQLite directly, to plant tables the store itself would not create. A failed open ends
// just this helper, not the calling test.
void ExecRaw(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<std::string> AsideFiles(const StoreTestDir& dir) {
    // The whole name has to match, so the "-wal" kept beside an aside file isn't counted as a
    // second one. The optional last number allows for several files within one second.
    static const std::regex kAside(R"(save\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, kAside)) found.push_back(entry.path().string());
    }
    return found;
}

// A save with enough keys to span many pages, closed cleanly (so its WAL is merged).
void WriteRealSave(const StoreTestDir& dir) {
    // 400 values of 300 bytes make 120,000 bytes, about 30 pages of 4096. The store closes when
    // the function returns, leaving no open connection to the file.
    KeyValueStore store(dir.path());
    for (int i = 0; i < 400; ++i)
        store.WriteString("Key" + std::to_string(i), std::string(300, 'a' + i % 26));
}

// Leaves committed frames in save.db-wal that were never merged, as a crash would.
void LeaveUnmergedWal(const StoreTestDir& dir) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("save.db").c_str(), &db), SQLITE_OK);
    // Without this the closing of the last connection would merge the WAL and delete it. Key1 must
    // already exist, so WriteRealSave has to run first; an UPDATE that matches no row would leave
    // nothing in the WAL.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE kv SET sval = 'late' WHERE key = 'Key1'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_GT(std::filesystem::file_size(dir.File("save.db-wal")), 0u);
}

// SQLite stores its header numbers with the highest byte first: 00 00 10 00 gives 4096. The cast
// keeps bytes above 0x7f from turning negative and spoiling the higher bits.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// A save whose free list is broken: every row still reads, the damage would show at a later write.
void BreakFreeList(const StoreTestDir& dir) {
    WriteRealSave(dir);
    {
        KeyValueStore store(dir.path());
        // 40000 bytes don't fit in one 4096-byte page, so SQLite spreads the value over overflow
        // pages. The Flush sends it to the file before the empty value replaces it; otherwise
        // there might be no pages to free.
        store.WriteString("Big", std::string(40000, 'b'));
        store.Flush();
        store.WriteString("Big", "");  // its overflow pages go to the free list
    }
    std::string bytes = ReadBytes(dir.File("save.db"));
    // The SQLite header holds the page size at offset 16, the first page of the free list at 32
    // and the number of free pages at 36.
    const uint32_t pageSize = static_cast<uint8_t>(bytes[16]) << 8 | static_cast<uint8_t>(bytes[17]);
    const uint32_t trunk = BigEndian32(bytes, 32);
    ASSERT_EQ(pageSize, 4096u);
    ASSERT_GT(trunk, 1u);
    ASSERT_GT(BigEndian32(bytes, 36), 1u) << "free pages";
    // Pages count from 1, so page 12 would start at 11 * 4096 = 45056. The checks above make sure
    // there is a free page to hit and that it isn't page 1, which holds the header.
    bytes.replace((trunk - 1) * pageSize, pageSize, RandomBytes(pageSize, 4));
    WriteBytes(dir.File("save.db"), bytes);
}

// `name` also becomes the last part of the test's name, so it may hold only letters and digits.
struct DamageCase {
    const char* name;
    std::function<void(const StoreTestDir&)>
        damage;  // leaves save.db and its -wal as the game would find them
};

void GarbageWal(const StoreTestDir& dir) { WriteBytes(dir.File("save.db-wal"), RandomBytes(3000, 2)); }

// GoogleTest finds this by its name and argument type, and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class StoreDamageTest : public ::testing::TestWithParam<DamageCase> {};

// Runs one kind of damage through the whole recovery: both files kept byte for byte, the notice
// naming the copy, and a new save that works. The second opening shows that the new file is sound:
// it gives no notice and moves nothing aside.
TEST_P(StoreDamageTest, DamagedFileIsMovedAsideAndAFreshSaveStarts) {
    StoreTestDir dir;
    GetParam().damage(dir);
    // Both files are read before the store opens, because opening moves them away.
    const std::string damaged = ReadBytes(dir.File("save.db"));
    const std::string damagedWal = ReadBytes(dir.File("save.db-wal"));
    {
        KeyValueStore store(dir.path());
        EXPECT_NE(store.notice(), "");
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.ReadString("Key1"), "");

        const std::vector<std::string> aside = AsideFiles(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(store.notice().find(aside[0]), std::string::npos) << store.notice();
        // Compared whole, not printed: a diff of random bytes helps nobody.
        EXPECT_TRUE(ReadBytes(aside[0]) == damaged) << "the kept file differs from the damaged one";
        EXPECT_TRUE(ReadBytes(aside[0] + "-wal") == damagedWal) << "the kept -wal differs from the original";
        store.WriteInt("Money", 1000);
    }
    KeyValueStore reopened(dir.path());
    EXPECT_EQ(reopened.notice(), "");
    EXPECT_EQ(reopened.ReadInt("Money"), 1000);
    EXPECT_EQ(AsideFiles(dir).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreDamageTest,
    ::testing::Values(DamageCase{"Garbage",
                                 [](const StoreTestDir& dir) {
                                     WriteBytes(dir.File("save.db"), RandomBytes(8192, 1));
                                     GarbageWal(dir);
                                 }},
                      // The real -wal must come through untouched: merging it into a damaged file, or
                      // deleting it, would lose the latest progress for good.
                      DamageCase{"TruncatedWithLiveWal",
                                 [](const StoreTestDir& dir) {
                                     // The order matters: the WAL needs the finished save to
                                     // update, and the cut comes last so that the WAL still
                                     // belongs to the file it lies beside.
                                     WriteRealSave(dir);
                                     LeaveUnmergedWal(dir);
                                     std::filesystem::resize_file(
                                         dir.File("save.db"),
                                         std::filesystem::file_size(dir.File("save.db")) / 2);
                                 }},
                      DamageCase{"PagesOverwritten",
                                 [](const StoreTestDir& dir) {
                                     WriteRealSave(dir);
                                     std::string bytes = ReadBytes(dir.File("save.db"));
                                     ASSERT_GT(bytes.size(), 3u * 4096);
                                     // Overwrites bytes 4096 to 12287, which are pages 2 and 3.
                                     // The header on page 1 stays whole, so the file still looks
                                     // like a database at first sight.
                                     bytes.replace(4096, 2 * 4096, RandomBytes(2 * 4096, 3));
                                     WriteBytes(dir.File("save.db"), bytes);
                                     GarbageWal(dir);
                                 }},
                      DamageCase{"FreeListBroken",
                                 [](const StoreTestDir& dir) {
                                     BreakFreeList(dir);
                                     GarbageWal(dir);
                                 }},
                      DamageCase{"ForeignTable",
                                 [](const StoreTestDir& dir) {
                                     // This is a valid database with a table of the right name but
                                     // other columns, so a check of the file's integrity alone
                                     // would not notice it.
                                     ExecRaw(dir.File("save.db"),
                                             "CREATE TABLE kv(a, b); INSERT INTO kv VALUES(1, 2);");
                                     GarbageWal(dir);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreAsideTest, EarlierAsideFilesAreNeverReplaced) {
    StoreTestDir dir;
    for (unsigned round = 1; round <= 3; ++round) {
        WriteBytes(dir.File("save.db"), RandomBytes(5000, round));
        // The temporary store is closed at the end of this statement, before the next round writes
        // over save.db. The rounds can fall within the same second, so a name made from the time
        // alone could repeat.
        EXPECT_NE(KeyValueStore(dir.path()).notice(), "");
    }
    std::vector<std::string> contents;
    for (const std::string& aside : AsideFiles(dir)) contents.push_back(ReadBytes(aside));
    // The order of a directory listing is unspecified, so both lists are sorted before they are
    // compared.
    std::sort(contents.begin(), contents.end());
    std::vector<std::string> expected = {RandomBytes(5000, 1), RandomBytes(5000, 2), RandomBytes(5000, 3)};
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(contents == expected) << contents.size() << " kept files, not the three damaged ones";
}

struct UnusableCase {
    const char* name;
    std::function<std::string(const StoreTestDir&)> makeDir;  // returns the directory to open
};

void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }

class StoreUnusableDirTest : public ::testing::TestWithParam<UnusableCase> {};

// With no usable folder the values must still read back within the session. Nothing may be moved
// aside either, as the trouble is the location and not a damaged save.
TEST_P(StoreUnusableDirTest, KeepsWorkingInMemoryAndSaysSo) {
    StoreTestDir dir;
    const std::string target = GetParam().makeDir(dir);
    KeyValueStore store(target);
    EXPECT_NE(store.notice(), "");
    EXPECT_FALSE(store.persistent());
    store.WriteInt("Money", 1000);
    store.WriteString("Save", "Yes");
    EXPECT_EQ(store.ReadInt("Money"), 1000);
    EXPECT_EQ(store.ReadString("Save"), "Yes");
    EXPECT_TRUE(AsideFiles(dir).empty());
}

INSTANTIATE_TEST_SUITE_P(Dirs, StoreUnusableDirTest,
                         ::testing::Values(UnusableCase{"UnderARegularFile",
                                                        [](const StoreTestDir& dir) {
                                                            WriteBytes(dir.File("file"), "x");
                                                            // A path can't continue below a regular file, so
                                                            // creating this folder fails whoever runs the test,
                                                            // which removed permissions would not ensure for
                                                            // root.
                                                            return dir.File("file") + "/save-dir";
                                                        }},
                                           UnusableCase{"SaveFileIsADirectory",
                                                        [](const StoreTestDir& dir) {
                                                            std::filesystem::create_directory(
                                                                dir.File("save.db"));
                                                            return dir.path();
                                                        }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another connection holds the write lock, as a second copy of the game might.
TEST(StoreWriteFailureTest, FailedWriteIsKeptRetriedAndReported) {
    StoreTestDir dir;
    {
        KeyValueStore store(dir.path());
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(store.path().c_str(), &other), SQLITE_OK);
        // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
        // leave the store free to save.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

        store.WriteInt("Money", 1500);
        store.Flush();
        EXPECT_NE(store.notice(), "");
        EXPECT_FALSE(store.persistent());
        EXPECT_TRUE(store.unsavedProgress());
        // The value has to stay readable although it hasn't reached the file.
        EXPECT_EQ(store.ReadInt("Money"), 1500);

        ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        store.WriteInt("Distance", 40);
        // A single Flush need not be enough to recover, so this tries up to 100 times and stops
        // once the store is persistent again.
        for (int i = 0; i < 100 && !store.persistent(); ++i) store.Flush();
        EXPECT_EQ(store.notice(), "");
        EXPECT_TRUE(store.persistent());
        EXPECT_FALSE(store.unsavedProgress());
    }
    KeyValueStore reopened(dir.path());
    // 1500 was written while the file was locked, so finding it here proves that the failed write
    // was retried along with the later one.
    EXPECT_EQ(reopened.ReadInt("Money"), 1500);
    EXPECT_EQ(reopened.ReadInt("Distance"), 40);
}

}  // namespace
}  // namespace bus
