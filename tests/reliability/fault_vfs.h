// A SQLite VFS that passes everything to the system's own and fails chosen operations on
// command: a disk that fills, a folder that cannot be written, a power cut in the middle of a write.
// While one is alive it is SQLite's default VFS, so the store under test uses it unchanged.
#pragma once

#include <atomic>

struct sqlite3_vfs;

namespace bus::test {

struct FaultPlan {
    std::atomic<bool> diskFull{false};    // writes, growth and shared memory fail with SQLITE_FULL
    std::atomic<bool> syncsFail{false};   // fsync fails
    std::atomic<bool> readOnly{false};    // existing files open read-only, new ones cannot be made
    std::atomic<bool> opensFail{false};   // every open fails
    // The write with this number (counted from 1 since the plan was set) writes only the first
    // half of its bytes; from then on nothing reaches the disk, as after a power cut.
    std::atomic<long> tearWrite{0};
};

class FaultVfs {
public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    FaultPlan& plan();
    long writes() const;  // data writes seen since construction
    bool cut() const;     // a torn write has happened: the disk takes nothing more
    void Heal();          // every fault off, the power back
};

}  // namespace bus::test
