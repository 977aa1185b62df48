// The game's persistent key/value store: reads from memory, the writes of a frame reach the save
// file together when the frame ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/store/save_file.h"
#include "platform/store/stored_value.h"

namespace bus {

class KeyValueStore {
public:
    // Tag for a store that lives in memory only (tests, tools): no file, nothing to open.
    struct MemoryOnly {};

    // Opens `dir`/save.db, creating `dir` with its parents when missing. Never throws: a damaged
    // file is moved aside and a fresh save started; a file that cannot be written is read and
    // played from without saving; one that cannot be opened at all leaves the store in memory
    // only. Each time notice() tells the player.
    explicit KeyValueStore(const std::string& dir);
    explicit KeyValueStore(MemoryOnly) {}
    ~KeyValueStore();
    static std::unique_ptr<KeyValueStore> InMemory();

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // $XDG_DATA_HOME/<app> when that is set to an absolute path, else $HOME/.local/share/<app>
    // (the account's home when HOME is unset).
    static std::string DefaultDir(const std::string& app);

    // A key holds one value; writing it with another type replaces the old one.
    void WriteInt(const std::string& key, int value);
    void WriteFloat(const std::string& key, float value);
    void WriteString(const std::string& key, const std::string& value);

    // A key never written, or holding another type, reads as 0, 0.0 or "".
    int ReadInt(const std::string& key) const;
    float ReadFloat(const std::string& key) const;
    std::string ReadString(const std::string& key) const;
    // Same as ReadString without a copy; valid until the key is next written.
    const std::string& ReadStringRef(const std::string& key) const;

    // Sends every write since the last flush to the file in one durable transaction. The engine
    // calls it when a frame ends, before a scene loads and at shutdown: a write is kept once the
    // flush after it has returned while persistent(). A flush that fails keeps the writes in
    // memory and tries again at later flushes.
    void Flush();

    // Empty while all is well; otherwise a sentence for the player (damaged save replaced,
    // progress not being saved). noticeCount() goes up each time a new one is set, so it is
    // shown once.
    const std::string& notice() const { return notice_; }
    int noticeCount() const { return noticeCount_; }
    // True when a write made so far has not reached the file: a flush failed and has not yet
    // been repaired, or the file could not be written from the start. Never for MemoryOnly.
    bool unsavedProgress() const { return droppedWrites_ || failing_; }
    // The save file's path (kept even when it could not be opened); empty for MemoryOnly.
    const std::string& path() const { return path_; }
    // Every stored key and its value (a replay starts from them).
    const StoreCache& entries() const { return cache_; }
    // True while writes reach the save file.
    bool persistent() const { return file_.writable() && !failing_; }

private:
    void Write(const std::string& key, StoredValue::Type type, int intValue, float floatValue,
               const std::string* stringValue);
    const StoredValue* Find(const std::string& key, StoredValue::Type type) const;
    bool Commit();
    void SetNotice(std::string text);

    StoreCache cache_;
    SaveFile file_;
    std::string path_;
    std::string notice_;
    int noticeCount_ = 0;
    std::vector<StoreCache::value_type*> pending_;  // written since the last flush that worked
    bool fileBacked_ = false;     // false for MemoryOnly
    bool droppedWrites_ = false;  // a write was made while the file could not take it
    bool failing_ = false;        // the last flush failed; pending_ waits for a later one
    bool toldFailing_ = false;    // the player hears of failing flushes once a run
    int retryIn_ = 0;             // flushes to skip before the next try after a failure
    int retryGap_ = 1;
};

}  // namespace bus
