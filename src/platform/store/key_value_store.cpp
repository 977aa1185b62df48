// Reads never touch SQLite: the whole store is loaded into cache_ at open (a save holds a few
// hundred keys). A write updates cache_ at once, so reads see it, and joins pending_; Flush, at
// the end of each frame, commits every pending key in one transaction, so a kill loses at most
// the frame in flight and a frame of many writes costs one sync, not one each. A flush that fails
// keeps the keys pending (the run goes on with their values) and is tried again, at growing gaps
// of up to kMaxRetryGap flushes so a full disk is not hammered every frame; the player is told
// once. Writing a key with the value it already has on disk does nothing, since the game re-writes
// some keys (ownership flags, "Save") often.
#include "platform/store/key_value_store.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "platform/store/damaged_save.h"

namespace bus {

namespace {

const std::string kEmpty;
constexpr int kMaxRetryGap = 64;
constexpr std::size_t kPendingReserve = 256;

std::string NotSavingNotice(const std::string& why) {
    return "Progress cannot be saved (" + why + "). You can play, but nothing will be kept.";
}

std::string HomeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : ".";
}

bool SameValue(const StoredValue& v, StoredValue::Type type, int intValue, float floatValue,
               const std::string* stringValue) {
    if (v.type != type) return false;
    switch (type) {
        case StoredValue::Type::Int: return v.intValue == intValue;
        case StoredValue::Type::Float:
            return std::bit_cast<uint32_t>(v.floatValue) == std::bit_cast<uint32_t>(floatValue);
        case StoredValue::Type::String: return v.stringValue == *stringValue;
    }
    return false;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& dir)
    : path_((std::filesystem::path(dir) / "save.db").string()), fileBacked_(true) {
    pending_.reserve(kPendingReserve);
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (ec) {
        SetNotice(NotSavingNotice("cannot create " + dir + ": " + ec.message()));
        return;
    }
    SaveFile::OpenResult result = file_.Open(path_, cache_);
    std::string notice;
    if (result == SaveFile::OpenResult::Damaged) {
        cache_.clear();
        const std::string damage = file_.error();
        std::string moveError;
        const std::string aside = MoveDamagedSaveAside(path_, moveError);
        if (aside.empty()) {
            SetNotice(NotSavingNotice(damage + "; " + moveError));
            return;
        }
        notice =
            "Your saved progress was damaged and could not be loaded, so a new save was started. "
            "The old file was kept as " +
            aside + ".";
        result = file_.Open(path_, cache_);
    }
    if (result != SaveFile::OpenResult::Ok) {
        cache_.clear();
        const std::string why = file_.error();
        // A save that cannot take writes (read-only folder, full disk) still holds the progress.
        std::error_code fileEc;
        if (std::filesystem::is_regular_file(path_, fileEc) &&
            file_.Open(path_, cache_, SaveFile::Mode::ReadOnly) != SaveFile::OpenResult::Ok) {
            cache_.clear();
        }
        if (!notice.empty()) notice += ' ';
        notice += NotSavingNotice(why);
    }
    if (!notice.empty()) SetNotice(std::move(notice));
}

KeyValueStore::~KeyValueStore() { Flush(); }

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    return std::make_unique<KeyValueStore>(MemoryOnly{});
}

std::string KeyValueStore::DefaultDir(const std::string& app) {
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / app).string();
    return (std::filesystem::path(HomeDir()) / ".local" / "share" / app).string();
}

void KeyValueStore::WriteInt(const std::string& key, int value) {
    Write(key, StoredValue::Type::Int, value, 0.0f, nullptr);
}

void KeyValueStore::WriteFloat(const std::string& key, float value) {
    Write(key, StoredValue::Type::Float, 0, value, nullptr);
}

void KeyValueStore::WriteString(const std::string& key, const std::string& value) {
    Write(key, StoredValue::Type::String, 0, 0.0f, &value);
}

int KeyValueStore::ReadInt(const std::string& key) const {
    const StoredValue* v = Find(key, StoredValue::Type::Int);
    return v ? v->intValue : 0;
}

float KeyValueStore::ReadFloat(const std::string& key) const {
    const StoredValue* v = Find(key, StoredValue::Type::Float);
    return v ? v->floatValue : 0.0f;
}

std::string KeyValueStore::ReadString(const std::string& key) const { return ReadStringRef(key); }

const std::string& KeyValueStore::ReadStringRef(const std::string& key) const {
    const StoredValue* v = Find(key, StoredValue::Type::String);
    return v ? v->stringValue : kEmpty;
}

const StoredValue* KeyValueStore::Find(const std::string& key, StoredValue::Type type) const {
    const auto it = cache_.find(key);
    return it != cache_.end() && it->second.type == type ? &it->second : nullptr;
}

void KeyValueStore::SetNotice(std::string text) {
    notice_ = std::move(text);
    ++noticeCount_;
}

void KeyValueStore::Write(const std::string& key, StoredValue::Type type, int intValue, float floatValue,
                          const std::string* stringValue) {
    auto [it, inserted] = cache_.try_emplace(key);
    StoredValue& v = it->second;
    if (!inserted && !v.pending && SameValue(v, type, intValue, floatValue, stringValue)) return;
    v.type = type;
    v.intValue = intValue;
    v.floatValue = floatValue;
    if (stringValue) {
        v.stringValue = *stringValue;
    } else {
        v.stringValue.clear();
    }
    if (!file_.writable()) {
        droppedWrites_ = fileBacked_;  // memory only: the notice already says so
        return;
    }
    if (!v.pending) {
        v.pending = true;
        pending_.push_back(&*it);  // map nodes never move, so the pointer stays good
    }
}

void KeyValueStore::Flush() {
    if (pending_.empty()) return;
    if (failing_ && --retryIn_ > 0) return;
    if (!Commit()) {
        failing_ = true;
        retryGap_ = std::min(retryGap_ * 2, kMaxRetryGap);
        retryIn_ = retryGap_;
        if (!toldFailing_) {
            toldFailing_ = true;
            SetNotice("Progress is not being saved (" + file_.error() +
                      "). The game keeps playing with it and will keep trying.");
        }
        return;
    }
    for (StoreCache::value_type* entry : pending_) entry->second.pending = false;
    pending_.clear();
    if (failing_) {
        failing_ = false;
        retryGap_ = 1;
        SetNotice("");
    }
}

bool KeyValueStore::Commit() {
    if (!file_.Begin()) return false;
    for (const StoreCache::value_type* entry : pending_)
        if (!file_.Put(entry->first, entry->second)) return false;
    return file_.Commit();
}

}  // namespace bus
