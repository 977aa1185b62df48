// Wraps each file the system VFS opens in a FaultFile whose methods check the plan first.
#include "reliability/fault_vfs.h"

#include <cstring>
#include <stdexcept>

#include <sqlite3.h>

namespace bus::test {

namespace {

// Forwards SQLite's file operations to the unix VFS and answers with an error code where the plan
// asks for one. The constructor registers an altered copy of that VFS; Open then lays a FaultFile
// over the memory SQLite supplies and hangs kMethods on it, so later calls on the file arrive in
// the functions here. These are plain callbacks, so plan, write count and cut flag are shared
// through gState. A FaultVfs must therefore outlive the connections opened through it.
struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    FaultPlan plan;
    std::atomic<long> writes{0};
    std::atomic<bool> cut{false};
};
State* gState = nullptr;

// SQLite allocates szOsFile bytes per file and knows only the front part. `real` points into the
// same block, so it needs no freeing of its own.
struct FaultFile {
    sqlite3_file base;    // must come first: SQLite sees this
    sqlite3_file* real;   // the system VFS's file, allocated right behind us
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }

// Once set, the cut lasts until Heal. It stops writes, truncates, syncs and deletes, while reads
// go on working so that what reached the disk can be inspected.
bool Dead() { return gState->cut.load(); }

// A null method table on the system's file means it never opened, so there is nothing to pass on.
// Clearing our own table marks this file as closed.
int Close(sqlite3_file* f) {
    const int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), buf, n, at);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    if (Dead()) return SQLITE_IOERR_WRITE;
    if (gState->plan.diskFull) return SQLITE_FULL;
    // Writes refused above are not numbered, the torn one is. With tearWrite at 3 and 4096-byte
    // writes, the first two go through whole, the third stores 2048 bytes and sets the cut, and
    // the fourth is refused with the count still at 3.
    const long number = ++gState->writes;
    if (gState->plan.tearWrite > 0 && number >= gState->plan.tearWrite) {
        Real(f)->pMethods->xWrite(Real(f), buf, n / 2, at);
        gState->cut = true;
        return SQLITE_IOERR_WRITE;
    }
    return Real(f)->pMethods->xWrite(Real(f), buf, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    // Shrinking a file needs no space, so a full disk does not stop it.
    if (Dead()) return SQLITE_IOERR_TRUNCATE;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (Dead() || gState->plan.syncsFail) return SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) {
    // Growing the file ahead of writes (SQLITE_FCNTL_SIZE_HINT) needs space too.
    if (op == SQLITE_FCNTL_SIZE_HINT && (Dead() || gState->plan.diskFull)) return SQLITE_FULL;
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // The system VFS touches every new page of the -shm so a full disk fails here, not as a signal.
    if (gState->plan.diskFull) return SQLITE_IOERR_SHMSIZE;
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    *out = nullptr;  // no memory-mapped reads: every read goes through Read
    (void)f, (void)at, (void)n;
    // SQLITE_OK with a null pointer tells SQLite that no mapping is available, and it falls back
    // to xRead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
    (void)f, (void)at, (void)p;
    return SQLITE_OK;
}

// The entries are matched by position, so their order must follow sqlite3_io_methods. Version 3 is
// what makes SQLite use the shared-memory and fetch entries at the end.
const sqlite3_io_methods kMethods = {3,        Close,     Read,        Write,     Truncate,
                                     Sync,     FileSize,  Lock,        Unlock,    CheckReservedLock,
                                     FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock,
                                     ShmBarrier, ShmUnmap, Fetch,      Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<FaultFile*>(f);
    // SQLite calls xClose after a failed open if this table is set, so it stays null until the
    // real open has succeeded.
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    std::memset(file->real, 0, static_cast<size_t>(gState->real->szOsFile));
    const FaultPlan& plan = gState->plan;
    if (plan.opensFail) return SQLITE_CANTOPEN;
    if (plan.readOnly && (flags & SQLITE_OPEN_READWRITE)) {
        // What the system VFS does in a folder it may not write: existing files open read-only.
        int exists = 0;
        gState->real->xAccess(gState->real, name, SQLITE_ACCESS_EXISTS, &exists);
        if (!exists) return SQLITE_CANTOPEN;
        // The create flag has to go together with read-write, because SQLite does not accept it on
        // a read-only open.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    // Only a file that does not exist yet needs room to be made; an existing one still opens on a
    // full disk and fails later, at its writes.
    if (plan.diskFull && (flags & SQLITE_OPEN_CREATE)) {
        int exists = 0;
        gState->real->xAccess(gState->real, name, SQLITE_ACCESS_EXISTS, &exists);
        if (!exists) return SQLITE_FULL;
    }
    const int rc = gState->real->xOpen(gState->real, name, file->real, flags, outFlags);
    if (rc == SQLITE_OK) file->base.pMethods = &kMethods;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (Dead() || gState->plan.readOnly) return SQLITE_IOERR_DELETE;
    return gState->real->xDelete(gState->real, name, syncDir);
}

int Access(sqlite3_vfs*, const char* name, int what, int* out) {
    const int rc = gState->real->xAccess(gState->real, name, what, out);
    // Only the question whether the file is writable is overruled. Whether it exists is still
    // answered truthfully.
    if (rc == SQLITE_OK && what == SQLITE_ACCESS_READWRITE && gState->plan.readOnly) *out = 0;
    return rc;
}

int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return gState->real->xFullPathname(gState->real, name, n, out);
}

}  // namespace

FaultVfs::FaultVfs() {
    if (gState) throw std::logic_error("one FaultVfs at a time");
    sqlite3_initialize();
    gState = new State;
    gState->real = sqlite3_vfs_find("unix");
    if (!gState->real) throw std::runtime_error("no unix VFS");
    sqlite3_vfs& v = gState->vfs;
    v = *gState->real;  // randomness, sleep, time and the rest pass straight through
    // This link belongs to SQLite's own list of registered VFSes, and the copy must not bring
    // along the original's place in it.
    v.pNext = nullptr;
    v.zName = "fault";
    // Room for both parts of the block: if FaultFile took 16 bytes and the system's file 120,
    // SQLite would allocate 136.
    v.szOsFile = static_cast<int>(sizeof(FaultFile)) + gState->real->szOsFile;
    v.xOpen = Open;
    v.xDelete = Delete;
    v.xAccess = Access;
    v.xFullPathname = FullPathname;
    v.xDlOpen = nullptr;
    v.xDlError = nullptr;
    v.xDlSym = nullptr;
    v.xDlClose = nullptr;
    sqlite3_vfs_register(&v, 1);
}

FaultVfs::~FaultVfs() {
    // Unregister first: the VFS structure lives inside the State, and SQLite would otherwise keep
    // a pointer to freed memory.
    sqlite3_vfs_unregister(&gState->vfs);
    delete gState;
    gState = nullptr;
}

FaultPlan& FaultVfs::plan() { return gState->plan; }
long FaultVfs::writes() const { return gState->writes; }
bool FaultVfs::cut() const { return gState->cut; }

void FaultVfs::Heal() {
    FaultPlan& p = gState->plan;
    p.diskFull = false;
    p.syncsFail = false;
    p.readOnly = false;
    p.opensFail = false;
    // This must be cleared along with the cut. The write count is not reset, so it is already at
    // or past the old number and the next write would tear again.
    p.tearWrite = 0;
    gState->cut = false;
}

}  // namespace bus::test
