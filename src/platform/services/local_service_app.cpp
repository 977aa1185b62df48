/*
 * Finds out on a worker thread whether the save folder can be written to, and posts the answer to
 * a queue so that the callback runs wherever that queue is run. The object keeps one worker at a
 * time and joins it before starting another or going away.
 */
#include "platform/services/local_service_app.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace bus {

const char* NameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

LocalServiceApp::~LocalServiceApp() {
    // The worker uses this object's queue reference, and destroying a std::thread that is still
    // joinable ends the program.
    if (worker_.joinable()) worker_.join();
}

DependencyStatus LocalServiceApp::Check(const std::string& folder) {
    namespace fs = std::filesystem;
    if (folder.empty()) return DependencyStatus::UnavailableMissing;  // a save kept in memory only
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The error from creating the folder is not consulted; what counts is whether a directory is
    // there now.
    if (!fs::is_directory(folder, ec)) return DependencyStatus::UnavailablePermission;
    const fs::path probe = fs::path(folder) / ".services-check";
    {
        std::ofstream out(probe, std::ios::trunc);
        if (!out || !(out << "ok")) return DependencyStatus::UnavailablePermission;
    }
    fs::remove(probe, ec);
    return DependencyStatus::Available;
}

bool LocalServiceApp::CheckAndFixDependenciesAsync(CheckDone done, std::string& error) {
    if (worker_.joinable()) worker_.join();  // one check at a time; the last one is long over
    try {
        // The worker gets its own copy of the folder, so a later SetFolder does not change the
        // string under it.
        worker_ = std::thread([this, folder = folder_, done = std::move(done)]() mutable {
            const DependencyStatus status = Check(folder);
            mainThread_.Post([done = std::move(done), status] { done(status); });
        });
    } catch (const std::system_error& e) {
        // The thread could not be started, so done will not be called; the caller learns of it
        // from false and the error text.
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace bus
