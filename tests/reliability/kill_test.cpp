// Kills a child that writes through the store with SIGKILL at random moments, again and again on
// the same save, and checks after each kill: the file passes SQLite's integrity check, the store
// opens it without a notice, every write of every acknowledged frame is there, at most the frame
// in flight is missing, a frame is there whole or not at all, and no value ever goes back.
// BUS_KILL_RUNS sets the number of kills (200 by default); BUS_KILL_SEED the random seed.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/key_value_store.h"
#include "platform/store/store_test_dir.h"
#include "reliability/kill_plan.h"

extern char** environ;

namespace bus {
namespace {

using test::StoreTestDir;

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

struct Child {
    pid_t pid = -1;
    int acks = -1;  // read end of the child's stdout
};

Child Spawn(const std::string& dir) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const char* argv[] = {BUS_KILL_CHILD, dir.c_str(), nullptr};
    Child child;
    if (posix_spawn(&child.pid, BUS_KILL_CHILD, &actions, nullptr, const_cast<char* const*>(argv), environ) != 0)
        child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    child.acks = out[0];
    return child;
}

// Reads acknowledgements until `wanted` have come (or the pipe closes); returns the last one.
int ReadAcks(int fd, long wanted, int last, long& count) {
    int frame = 0;
    while (count < wanted && read(fd, &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame)) {
        last = frame;
        ++count;
    }
    return last;
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // Leave the -wal as the kill left it, for the store's own open to recover.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        else
            verdict = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return verdict;
}

TEST(StoreKill, RandomKillsLoseNoAcknowledgedFrame) {
    const long runs = EnvNumber("BUS_KILL_RUNS", 200);
    const long seed = EnvNumber("BUS_KILL_SEED", 21);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    StoreTestDir dir;
    int acknowledged = 0;  // the last frame any child acknowledged
    int seen = 0;          // "Frame" as found after the previous kill
    long lostWrites = 0, kills = 0, totalAcks = 0;
    for (long run = 0; run < runs; ++run) {
        Child child = Spawn(dir.path());
        ASSERT_GT(child.pid, 0) << "cannot start " << BUS_KILL_CHILD;
        // Some kills land while the store opens, most after a few frames, at any point within one.
        const long waitAcks = random() % 8 == 0 ? 0 : 1 + static_cast<long>(random() % 40);
        const useconds_t extra = static_cast<useconds_t>(random() % 3000);
        long count = 0;
        acknowledged = ReadAcks(child.acks, waitAcks, acknowledged, count);
        usleep(extra);
        kill(child.pid, SIGKILL);
        acknowledged = ReadAcks(child.acks, 1L << 40, acknowledged, count);  // what came before the kill
        close(child.acks);
        totalAcks += count;
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << ": the child exited by itself with "
                                         << WEXITSTATUS(status);
        ++kills;

        const std::string verdict = IntegrityCheck(dir.File("save.db"));
        ASSERT_EQ(verdict, "ok") << "run " << run;
        KeyValueStore store(dir.path());
        ASSERT_EQ(store.notice(), "") << "run " << run;
        const int frame = store.ReadInt("Frame");
        ASSERT_GE(frame, seen) << "run " << run << ": the save went back";
        if (frame < acknowledged) ++lostWrites;  // "Frame" itself
        ASSERT_LE(frame, acknowledged + 1) << "run " << run << ": a frame never written";
        // One frame whole: its blob, its float and the counters as of that frame exactly.
        EXPECT_EQ(store.ReadString("Blob"), frame > 0 ? test::BlobFor(frame) : "") << "run " << run;
        EXPECT_EQ(store.ReadFloat("F"), static_cast<float>(frame)) << "run " << run;
        for (int j = 0; j < test::kCounters; ++j) {
            const int value = store.ReadInt("C" + std::to_string(j));
            EXPECT_EQ(value, test::LastWrite(frame, j)) << "run " << run << " counter " << j;
            if (value < test::LastWrite(acknowledged, j)) ++lostWrites;
        }
        seen = frame;
        acknowledged = frame;  // the next child goes on from what is on disk
    }
    std::printf("kill test: %ld kills, %ld acknowledged frames, last frame %d, %ld lost acknowledged writes\n",
                kills, totalAcks, seen, lostWrites);
    EXPECT_EQ(lostWrites, 0);
    EXPECT_GT(seen, 0) << "no frame was ever acknowledged: the kills came too early to test anything";
}

}  // namespace
}  // namespace bus
