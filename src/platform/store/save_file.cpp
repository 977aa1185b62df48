// The save file must survive a kill or a power cut at any moment and must never make a damaged
// save worse. It assumes one writer, the game's main thread; a second copy of the game on the same
// file is tolerated (WAL readers, short busy wait) but not designed for.
//
// Open: sqlite3_open_v2 accepts any file, so nothing is trusted until PRAGMA quick_check says
// "ok", and a table scan alone would miss damage such as a broken free list, which only bites at
// a later write. Order: synchronous=FULL and journal_mode=WAL (synchronous is not stored in the
// file, so both on every open; the journal mode reaches the file only with the first write),
// the schema, quick_check, the table, the kept write statement, one read of every row. Nothing
// writes before the checks have passed, and checkpoint-on-close stays off until the whole open
// has worked, so a file we reject keeps every byte and its -wal is neither merged into it nor
// deleted. The schema is the file's own and so outside data: defensive mode, no trusted schema,
// no triggers or views, and only the one table the game creates is accepted.
//
// A read-only open (a folder or disk that cannot take writes) loads the progress and writes nothing.
//
// Values: ints in `ival`; floats as their 32-bit pattern in `ival` (bit-exact, NaN included,
// which SQLite would turn into NULL as a REAL) and, for people reading the file, also in `fval`;
// strings in `sval`.
#include "platform/store/save_file.h"

#include <bit>
#include <cctype>
#include <cstdint>

#include <sqlite3.h>
#include <unistd.h>

namespace bus {

namespace {

// Long enough for a second copy of the game to finish a write, short enough not to freeze a frame for long.
constexpr int kBusyTimeoutMs = 500;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
    " ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";
// What SQLite keeps in sqlite_schema for kCreateTable.
constexpr const char* kStoredTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
    " ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";
constexpr const char* kPut =
    "INSERT INTO kv(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, ival = excluded.ival,"
    " fval = excluded.fval, sval = excluded.sval";
constexpr const char* kSelectAll = "SELECT key, type, ival, sval FROM kv";

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// "file:" and the path with everything but plain characters percent-encoded.
std::string ImmutableUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Finalizes on every path out; sqlite3_close_v2 waits for it if the connection goes first.
struct Statement {
    Statement(sqlite3* db, const char* sql) { code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* stmt = nullptr;
    int code = SQLITE_OK;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// A row as the game writes it: a known type, an int that fits 32 bits (a float's bit pattern is
// one), a string as text. Anything else was not written by the game and is not guessed at.
bool DecodeRow(sqlite3_stmt* row, StoredValue& value) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return false;
    const sqlite3_int64 type = sqlite3_column_int64(row, 1);
    if (type == static_cast<int>(StoredValue::Type::String)) {
        if (sqlite3_column_type(row, 3) != SQLITE_TEXT) return false;
        value.type = StoredValue::Type::String;
        value.stringValue = ColumnText(row, 3);
        return true;
    }
    if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) return false;
    const sqlite3_int64 bits = sqlite3_column_int64(row, 2);
    if (type == static_cast<int>(StoredValue::Type::Int)) {
        if (bits < INT32_MIN || bits > INT32_MAX) return false;
        value.type = StoredValue::Type::Int;
        value.intValue = static_cast<int32_t>(bits);
        return true;
    }
    if (type == static_cast<int>(StoredValue::Type::Float)) {
        if (bits < 0 || bits > UINT32_MAX) return false;
        value.type = StoredValue::Type::Float;
        value.floatValue = std::bit_cast<float>(static_cast<uint32_t>(bits));
        return true;
    }
    return false;
}

}  // namespace

SaveFile::~SaveFile() { Close(); }

void SaveFile::Close() {
    if (db_ && inTransaction_) Rollback();
    sqlite3_finalize(put_);
    put_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

SaveFile::OpenResult SaveFile::FailWith(OpenResult result, const std::string& why) {
    error_ = why;
    Close();
    return result;
}

SaveFile::OpenResult SaveFile::Fail(int code) {
    return FailWith(IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed,
                    db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
}

SaveFile::OpenResult SaveFile::Open(const std::string& path, StoreCache& cache, Mode mode) {
    Close();
    error_.clear();
    const bool readOnly = mode == Mode::ReadOnly;
    // Read-only, the -wal and -shm cannot be made. Without a -wal there is nothing to miss, so
    // the file is read as immutable; with one, exclusive locking keeps the WAL index in memory.
    const bool immutable = readOnly && !FileExists(path + "-wal");
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_NOMUTEX | (immutable ? SQLITE_OPEN_URI : 0);
    int rc = sqlite3_open_v2(immutable ? ImmutableUri(path).c_str() : path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return Fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The file is outside data: its schema may not run anything, nor may SQL damage it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return Fail(rc);
    const char* journal = readOnly ? "PRAGMA locking_mode=EXCLUSIVE" : "PRAGMA journal_mode=WAL";
    if ((rc = sqlite3_exec(db_, journal, nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(rc);
    bool hasTable = false;
    if (OpenResult schema = CheckSchema(hasTable); schema != OpenResult::Ok) return schema;
    if (OpenResult checked = Check(); checked != OpenResult::Ok) return checked;
    if (readOnly) return hasTable ? Load(cache) : OpenResult::Ok;

    if ((rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(rc);
    rc = sqlite3_prepare_v3(db_, kPut, -1, SQLITE_PREPARE_PERSISTENT, &put_, nullptr);
    if (rc != SQLITE_OK) return Fail(rc);

    if (OpenResult loaded = Load(cache); loaded != OpenResult::Ok) return loaded;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ok;
}

// Only what the game itself writes: the one table, created by exactly our statement. Anything
// else (another table, an index, a view, a trigger, a changed kv) is not one of our saves.
SaveFile::OpenResult SaveFile::CheckSchema(bool& hasTable) {
    Statement rows(db_, "SELECT type, name, sql FROM sqlite_schema");
    if (rows.code != SQLITE_OK) return Fail(rows.code);
    int rc;
    while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
        const std::string type = ColumnText(rows.stmt, 0);
        const std::string name = ColumnText(rows.stmt, 1);
        if (type == "table" && name == "kv" && ColumnText(rows.stmt, 2) == kStoredTable) {
            hasTable = true;
            continue;
        }
        return FailWith(OpenResult::Damaged, "the file holds a " + type + " \"" + name +
                                                 "\" that the game does not write");
    }
    if (rc != SQLITE_DONE) return Fail(rc);
    return OpenResult::Ok;
}

SaveFile::OpenResult SaveFile::Check() {
    Statement check(db_, "PRAGMA quick_check");
    if (check.code != SQLITE_OK) return Fail(check.code);
    const int rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return Fail(rc);
    const std::string verdict = ColumnText(check.stmt, 0);
    if (verdict != "ok") return FailWith(OpenResult::Damaged, "quick_check: " + verdict);
    return OpenResult::Ok;
}

SaveFile::OpenResult SaveFile::Load(StoreCache& cache) {
    Statement rows(db_, kSelectAll);
    if (rows.code != SQLITE_OK) return Fail(rows.code);
    int rc;
    while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
        StoredValue value;
        if (!DecodeRow(rows.stmt, value)) continue;  // a row this build cannot read: the key reads as missing
        cache.insert_or_assign(ColumnText(rows.stmt, 0), std::move(value));
    }
    if (rc != SQLITE_DONE) return Fail(rc);
    return OpenResult::Ok;
}

bool SaveFile::Exec(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) error_ = sqlite3_errmsg(db_);
    return rc == SQLITE_OK;
}

void SaveFile::Rollback() {
    // SQLite may have rolled back by itself (a full disk does that); then there is nothing to undo.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
}

bool SaveFile::Begin() {
    if (!put_) {
        error_ = "the save file is not open for writing";
        return false;
    }
    if (inTransaction_) Rollback();
    if (!Exec("BEGIN IMMEDIATE")) return false;
    inTransaction_ = true;
    return true;
}

bool SaveFile::Commit() {
    if (!inTransaction_) {
        error_ = "no write is under way";
        return false;
    }
    if (!Exec("COMMIT")) {
        Rollback();
        return false;
    }
    inTransaction_ = false;
    return true;
}

bool SaveFile::Put(const std::string& key, const StoredValue& value) {
    if (!inTransaction_) {
        error_ = "no write is under way";
        return false;
    }
    // SQLITE_STATIC is safe: the statement is stepped and its bindings cleared before we return.
    sqlite3_bind_text64(put_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(put_, 2, static_cast<int>(value.type));
    switch (value.type) {
        case StoredValue::Type::Int: sqlite3_bind_int64(put_, 3, value.intValue); break;
        case StoredValue::Type::Float:
            sqlite3_bind_int64(put_, 3, std::bit_cast<uint32_t>(value.floatValue));
            sqlite3_bind_double(put_, 4, value.floatValue);
            break;
        case StoredValue::Type::String:
            sqlite3_bind_text64(put_, 5, value.stringValue.data(), value.stringValue.size(), SQLITE_STATIC,
                                SQLITE_UTF8);
            break;
    }
    const int rc = sqlite3_step(put_);
    if (rc != SQLITE_DONE) error_ = sqlite3_errmsg(db_);
    sqlite3_reset(put_);
    sqlite3_clear_bindings(put_);
    if (rc != SQLITE_DONE) Rollback();
    return rc == SQLITE_DONE;
}

}  // namespace bus
