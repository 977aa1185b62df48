// The SQLite file behind the save store: opens and checks it, loads it, writes one key at a time.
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

    SaveFile() = default;
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Opens `path` (created when missing), checks it and fills `cache` with every stored key.
    // On anything but Ok the file is closed again, `cache` may hold a partial load, and error()
    // says why. A damaged file is left byte for byte as it was found, its -wal included.
    OpenResult Open(const std::string& path, StoreCache& cache);

    // Writes one key in its own durable transaction; false (and error()) when it did not reach the file.
    bool Put(const std::string& key, const StoredValue& value);

    bool IsOpen() const { return db_ != nullptr; }
    const std::string& error() const { return error_; }

private:
    OpenResult Check();
    OpenResult Load(StoreCache& cache);
    OpenResult Fail(int code);
    OpenResult FailWith(OpenResult result, const std::string& why);
    void Close();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    std::string error_;
};

}  // namespace bus
