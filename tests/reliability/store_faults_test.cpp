// The store on a disk that misbehaves, through the fault-injecting VFS: a disk that fills while
// playing, a save folder that is read-only or full at start, failing syncs and opens, and a
// power cut in the middle of a write.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sstream>
#include <string>

#include "app/scenario/runner.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_test_dir.h"
#include "reliability/fault_vfs.h"

namespace bus {
namespace {

using test::FaultVfs;
using test::StoreTestDir;

// A save as a finished level leaves it: closed cleanly, or with its last writes still in the -wal.
void MakeSave(const StoreTestDir& dir, bool leaveWal) {
    KeyValueStore store(dir.path());
    store.WriteInt("Money", 1175);
    store.WriteString("Save", "Yes");
    store.Flush();
    // With leaveWal false the save ends here, and the store closes as it goes out of scope with
    // Money at 1175.
    if (!leaveWal) return;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.path().c_str(), &db), SQLITE_OK);
    // Keeps this connection's close from copying its update out of the -wal into save.db.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The new amount differs from the flushed 1175, so a reader that passed over a pending -wal
    // would be caught by the number alone.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE kv SET ival = 1250 WHERE key = 'Money'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The fault is switched on only after a good open, so the store starts persistent and loses that
// state while playing. It must then serve reads from memory, hold every pending write and put them
// all on disk once the disk heals.
TEST(StoreFaults, ADiskThatFillsKeepsTheWritesRetriesThemAndSaysSoOnce) {
    StoreTestDir dir;
    MakeSave(dir, false);
    {
        FaultVfs vfs;
        KeyValueStore store(dir.path());
        ASSERT_EQ(store.notice(), "");
        const int noticesBefore = store.noticeCount();
        vfs.plan().diskFull = true;
        // Money ends at 1175 + 400 = 1575, while the 50 keys are overwritten eight times each, so
        // the retry has to keep the latest value of each key and not the first one that failed.
        for (int frame = 1; frame <= 400; ++frame) {
            store.WriteInt("Money", 1175 + frame);
            store.WriteInt("Key" + std::to_string(frame % 50), frame);
            store.Flush();
        }
        EXPECT_FALSE(store.persistent());
        EXPECT_TRUE(store.unsavedProgress());
        EXPECT_EQ(store.ReadInt("Money"), 1575) << "reads go on seeing the latest writes";
        EXPECT_NE(store.notice().find("not being saved"), std::string::npos) << store.notice();
        EXPECT_EQ(store.noticeCount(), noticesBefore + 1) << "told once, not once a frame";

        vfs.Heal();
        // A single flush after healing need not be the one that retries, so flushes are repeated
        // until one succeeds. The bound of 100 turns a store that never recovers into a failed
        // check instead of a hang.
        for (int i = 0; i < 100 && !store.persistent(); ++i) store.Flush();
        EXPECT_TRUE(store.persistent());
        EXPECT_FALSE(store.unsavedProgress());
        EXPECT_EQ(store.notice(), "");
    }
    // The inner scope has ended, destroying the store first and then the fault VFS, so these
    // values come from the disk and not from the first store's memory.
    KeyValueStore reopened(dir.path());
    EXPECT_EQ(reopened.ReadInt("Money"), 1575);
    // Frames 351 to 399 were the last to write Key1 to Key49, so Key7 holds 357. Key0 was last
    // written by frame 400, hence the 50 added for k = 0.
    for (int k = 0; k < 50; ++k) EXPECT_EQ(reopened.ReadInt("Key" + std::to_string(k)), 350 + (k == 0 ? 50 : k));
}

// A write whose sync failed may not survive a power cut, so the store has to report it as unsaved
// and go on retrying until a flush goes through.
TEST(StoreFaults, FailingSyncsAreNotTakenForSavedProgress) {
    StoreTestDir dir;
    {
        FaultVfs vfs;
        KeyValueStore store(dir.path());
        vfs.plan().syncsFail = true;
        store.WriteInt("Money", 900);
        store.Flush();
        EXPECT_FALSE(store.persistent());
        EXPECT_TRUE(store.unsavedProgress());
        vfs.Heal();
        for (int i = 0; i < 100 && !store.persistent(); ++i) store.Flush();
        EXPECT_TRUE(store.persistent());
    }
    EXPECT_EQ(KeyValueStore(dir.path()).ReadInt("Money"), 900);
}

// One row of the parameterized test below. The fault is a plain function pointer, so the lambdas
// given for it must not capture anything.
struct StartCase {
    const char* name;
    bool leaveWal;
    void (*fault)(test::FaultPlan&);
    int money;  // what the save holds
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the struct's raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StoreUnwritableAtStart : public ::testing::TestWithParam<StartCase> {};

// The progress in the file is played from; nothing is written and the player hears so.
TEST_P(StoreUnwritableAtStart, PlaysFromTheSavedProgressAndSavesNothing) {
    StoreTestDir dir;
    MakeSave(dir, GetParam().leaveWal);
    const std::string before = test::ReadBytes(dir.File("save.db"));
    {
        FaultVfs vfs;
        // Set before the store is constructed, so the store meets the fault while opening; the
        // save itself was made earlier on a working disk.
        GetParam().fault(vfs.plan());
        KeyValueStore store(dir.path());
        EXPECT_EQ(store.ReadInt("Money"), GetParam().money);
        EXPECT_EQ(store.ReadString("Save"), "Yes");
        EXPECT_NE(store.notice().find("nothing will be kept"), std::string::npos) << store.notice();
        EXPECT_FALSE(store.persistent());
        // Not persistent and having unsaved progress are separate states: nothing is lost until
        // the first write, after which the same call must return true.
        EXPECT_FALSE(store.unsavedProgress());
        store.WriteInt("Money", 2000);
        store.Flush();
        EXPECT_EQ(store.ReadInt("Money"), 2000);
        EXPECT_TRUE(store.unsavedProgress());
    }
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the bytes of both files. Only
    // save.db is compared, not its -wal.
    EXPECT_TRUE(test::ReadBytes(dir.File("save.db")) == before) << "the save file was changed";
    EXPECT_EQ(KeyValueStore(dir.path()).ReadInt("Money"), GetParam().money);
}

// The cases with a -wal expect 1250, the update made after the flush, and the others 1175. The
// last lambda supplies the test name suffixes, which have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreUnwritableAtStart,
    ::testing::Values(StartCase{"ReadOnlyFolder", false, [](test::FaultPlan& p) { p.readOnly = true; }, 1175},
                      StartCase{"ReadOnlyFolderWithWal", true, [](test::FaultPlan& p) { p.readOnly = true; }, 1250},
                      StartCase{"FullDisk", false, [](test::FaultPlan& p) { p.diskFull = true; }, 1175},
                      StartCase{"FullDiskWithWal", true, [](test::FaultPlan& p) { p.diskFull = true; }, 1250}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreFaults, AFileThatCannotBeOpenedLeavesTheGameInMemory) {
    StoreTestDir dir;
    MakeSave(dir, false);
    FaultVfs vfs;
    vfs.plan().opensFail = true;
    KeyValueStore store(dir.path());
    EXPECT_NE(store.notice().find("nothing will be kept"), std::string::npos) << store.notice();
    store.WriteInt("Money", 5);
    EXPECT_EQ(store.ReadInt("Money"), 5);
    EXPECT_TRUE(store.unsavedProgress());
}

// A power cut in the middle of every write in turn of a run of frames: what was acknowledged
// before the cut is there after it, and the file is sound.
TEST(StoreFaults, ATornWriteLosesNothingAcknowledged) {
    int cuts = 0;
    // Each round tears a different write on a fresh folder, so no round inherits the damage or the
    // frames of another.
    for (long tear = 1; tear <= 60; ++tear) {
        StoreTestDir dir;
        int acknowledged = 0;
        {
            FaultVfs vfs;
            KeyValueStore store(dir.path());
            vfs.plan().tearWrite = tear;
            for (int frame = 1; frame <= 30; ++frame) {
                store.WriteInt("Frame", frame);
                // The length encodes the frame, so a blob from another frame shows up by size
                // alone: frame 6 writes 4200 bytes, frame 7 writes 4900.
                store.WriteString("Blob", std::string(static_cast<size_t>(frame) * 700, 'a' + frame % 26));
                store.Flush();
                // Must come before the frame is counted, since a flush that left the store not
                // persistent acknowledges nothing.
                if (!store.persistent()) break;
                acknowledged = frame;
            }
            cuts += vfs.cut();
        }
        KeyValueStore store(dir.path());
        EXPECT_EQ(store.notice(), "") << "tear at write " << tear;
        const int frame = store.ReadInt("Frame");
        EXPECT_GE(frame, acknowledged) << "tear at write " << tear;
        // The frame being flushed at the cut may or may not have reached the disk. If frame 7 was
        // cut, acknowledged is 6 and both 6 and 7 are valid, provided the blob matches. A cut in
        // frame 1 may leave frame 0 and an empty blob.
        EXPECT_LE(frame, acknowledged + 1) << "tear at write " << tear;
        EXPECT_EQ(store.ReadString("Blob").size(), static_cast<size_t>(frame) * 700) << "tear at write " << tear;
    }
    // Without this, a tear number beyond the last write of the 30 frames would pass without
    // testing a cut.
    EXPECT_EQ(cuts, 60) << "every run must have been cut somewhere";
}

// A scenario that writes while the disk is full must not end as a success.
TEST(StoreFaults, AScenarioOnAFullDiskFails) {
    StoreTestDir dir;
    FaultVfs vfs;
    KeyValueStore store(dir.path());
    Engine engine;
    engine.store = &store;
    vfs.plan().diskFull = true;
    std::ostringstream out;
    scenario::Runner runner(engine, out);
    std::string script;
    for (int i = 0; i < 200; ++i) script += "set store.Money " + std::to_string(i) + "\nframes 1\n";
    script += "expect store.Money 199\n";
    // The expect line itself passes, because reads see the 199 held in memory. The one failure
    // counted comes from the progress that never reached the disk, and it alone makes the result
    // 1.
    EXPECT_EQ(runner.RunText(script), 1) << out.str();
    EXPECT_NE(out.str().find("the progress was not saved: Progress is not being saved"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 passed, 1 failed"), std::string::npos) << out.str();
    // Detaches the store before the locals are destroyed, so the engine holds no pointer to it
    // while being torn down.
    engine.store = nullptr;
}

}  // namespace
}  // namespace bus
