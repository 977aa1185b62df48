// Reads never touch SQLite: the whole store is loaded into cache_ at open (a save holds a few
// hundred keys). Every write updates cache_ and then commits that one key to the file before
// returning, so whatever the game wrote survives a kill right after. A write that fails keeps
// its value in cache_ (the run goes on with it), is marked unsaved and retried at the next write
// that works; the notice says so meanwhile. Writing a key with the value it already has on disk
// does nothing, since the game re-writes some keys (ownership flags, "Save") often.
#include "platform/store/key_value_store.h"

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
    : path_((std::filesystem::path(dir) / "save.db").string()) {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (ec) {
        notice_ = NotSavingNotice("cannot create " + dir + ": " + ec.message());
        return;
    }
    SaveFile::OpenResult result = file_.Open(path_, cache_);
    if (result == SaveFile::OpenResult::Damaged) {
        cache_.clear();
        const std::string damage = file_.error();
        std::string moveError;
        const std::string aside = MoveDamagedSaveAside(path_, moveError);
        if (aside.empty()) {
            notice_ = NotSavingNotice(damage + "; " + moveError);
            return;
        }
        notice_ =
            "Your saved progress was damaged and could not be loaded, so a new save was started. "
            "The old file was kept as " +
            aside + ".";
        result = file_.Open(path_, cache_);
    }
    if (result != SaveFile::OpenResult::Ok) {
        cache_.clear();
        if (!notice_.empty()) notice_ += ' ';
        notice_ += NotSavingNotice(file_.error());
    }
}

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

void KeyValueStore::Write(const std::string& key, StoredValue::Type type, int intValue, float floatValue,
                          const std::string* stringValue) {
    auto [it, inserted] = cache_.try_emplace(key);
    StoredValue& v = it->second;
    if (!inserted && v.saved && SameValue(v, type, intValue, floatValue, stringValue)) return;
    v.type = type;
    v.intValue = intValue;
    v.floatValue = floatValue;
    if (stringValue) {
        v.stringValue = *stringValue;
    } else {
        v.stringValue.clear();
    }
    Save(v, key);
}

void KeyValueStore::Save(StoredValue& value, const std::string& key) {
    if (!file_.IsOpen()) return;  // memory only: the notice already says so
    const bool wasUnsaved = !value.saved;
    if (!file_.Put(key, value)) {
        value.saved = false;
        if (!wasUnsaved) ++unsaved_;
        if (notice_.empty()) {
            notice_ = "Progress could not be saved (" + file_.error() + "). The game will keep trying.";
            noticeIsWrite_ = true;
        }
        return;
    }
    value.saved = true;
    if (wasUnsaved) --unsaved_;
    if (unsaved_ > 0) RetryUnsaved();
    if (unsaved_ == 0 && noticeIsWrite_) {
        notice_.clear();
        noticeIsWrite_ = false;
    }
}

void KeyValueStore::RetryUnsaved() {
    for (auto& [key, value] : cache_) {
        if (value.saved) continue;
        if (!file_.Put(key, value)) return;
        value.saved = true;
        if (--unsaved_ == 0) return;
    }
}

}  // namespace bus
