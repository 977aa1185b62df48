// The game's persistent key/value store: reads from memory, every write goes through to the save file.
#pragma once

#include <memory>
#include <string>

#include "platform/store/save_file.h"
#include "platform/store/stored_value.h"

namespace bus {

class KeyValueStore {
public:
    // Tag for a store that lives in memory only (tests, tools): no file, nothing to open.
    struct MemoryOnly {};

    // Opens `dir`/save.db, creating `dir` with its parents when missing. Never throws: a damaged
    // file is moved aside and a fresh save started, a file that cannot be opened leaves the store
    // in memory only; either way notice() tells the player.
    explicit KeyValueStore(const std::string& dir);
    explicit KeyValueStore(MemoryOnly) {}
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

    // Empty while all is well; otherwise a sentence for the player (damaged save replaced,
    // progress not being saved).
    const std::string& notice() const { return notice_; }
    // The save file's path (kept even when it could not be opened); empty for MemoryOnly.
    const std::string& path() const { return path_; }
    // True while writes reach the save file.
    bool persistent() const { return file_.IsOpen() && unsaved_ == 0; }

private:
    void Write(const std::string& key, StoredValue::Type type, int intValue, float floatValue,
               const std::string* stringValue);
    const StoredValue* Find(const std::string& key, StoredValue::Type type) const;
    void Save(StoredValue& value, const std::string& key);
    void RetryUnsaved();

    StoreCache cache_;
    SaveFile file_;
    std::string path_;
    std::string notice_;
    int unsaved_ = 0;             // keys whose latest write has not reached the file
    bool noticeIsWrite_ = false;  // notice_ is about a failed write and goes once writes work again
};

}  // namespace bus
