// The SQLite file behind the save store: opens and checks it, loads it, writes batches of keys.
#pragma once

#include <string>

#include "platform/store/stored_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bus {

class SaveFile {
public:
    enum class OpenResult {
        Ok,       // open, checked and loaded
        Damaged,  // not a database, fails the check, or not laid out as a save: move it aside
        Failed,   // cannot be opened at all (directory, permissions, disk): leave it where it is
    };
    enum class Mode { ReadWrite, ReadOnly };

    SaveFile() = default;
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Opens `path` (ReadWrite creates it when missing), checks it and fills `cache` with every
    // stored key. On anything but Ok the file is closed again, `cache` may hold a partial load,
    // and error() says why. A damaged file is left byte for byte as it was found, its -wal included.
    OpenResult Open(const std::string& path, StoreCache& cache, Mode mode = Mode::ReadWrite);

    // One durable transaction: Begin, any number of Put, then Commit. A Put or Commit that fails
    // rolls the whole transaction back and returns false (error() says why); nothing of it stays.
    bool Begin();
    bool Put(const std::string& key, const StoredValue& value);
    bool Commit();

    bool IsOpen() const { return db_ != nullptr; }
    bool writable() const { return put_ != nullptr; }
    const std::string& error() const { return error_; }

private:
    OpenResult Check();
    OpenResult CheckSchema(bool& hasTable);
    OpenResult Load(StoreCache& cache);
    OpenResult Fail(int code);
    OpenResult FailWith(OpenResult result, const std::string& why);
    bool Exec(const char* sql);
    void Rollback();
    void Close();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    bool inTransaction_ = false;
    std::string error_;
};

}  // namespace bus
