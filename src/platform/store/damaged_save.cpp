/*
 * Renames a save and its companion files as a set, under one unused name, so they still belong
 * together afterwards. The name is chosen before anything moves, and the first failed rename ends
 * the work.
 */
#include "platform/store/damaged_save.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace bus {

namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool Exists(const std::string& path) {
    std::error_code ec;
    // Looks at the link itself, so a dangling symlink also counts as present.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name that neither the main file nor any companion already uses.
std::string FreeAsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + TimeStamp();
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = Exists(name);
        // A rename replaces an existing target silently, so a leftover companion must rule the
        // name out too.
        for (const char* suffix : kCompanions) taken = taken || Exists(name + suffix);
        if (!taken) return name;
    }
}

bool Move(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) error = "could not rename " + from + " to " + to + ": " + ec.message();
    return !ec;
}

}  // namespace

std::string MoveDamagedSaveAside(const std::string& path, std::string& error) {
    const std::string aside = FreeAsideName(path);
    // The main file goes first: if it cannot move, its companions are still beside it.
    if (!Move(path, aside, error)) return "";
    for (const char* suffix : kCompanions) {
        if (Exists(path + suffix) && !Move(path + suffix, aside + suffix, error)) return "";
    }
    return aside;
}

}  // namespace bus
