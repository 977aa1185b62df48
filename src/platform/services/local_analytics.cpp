/*
 * Turns an event into a JSON line and appends it to a file opened for that one write. Refused
 * events leave before the session clock is touched, so they do not keep a session going. A session
 * label joins the run's start in milliseconds to a counter that begins at 1.
 */
#include "platform/services/local_analytics.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/engine.h"

namespace bus {

namespace {
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

LocalAnalytics::LocalAnalytics(Engine& engine) : engine_(engine) {
    runId_ = std::to_string(static_cast<long long>(WallSeconds() * 1000));
}

std::string LocalAnalytics::path() const {
    return folder_.empty() ? std::string() : (std::filesystem::path(folder_) / kFileName).string();
}

void LocalAnalytics::LogEvent(std::string_view name) {
    if (!collecting() || folder_.empty()) return;
    const double wall = WallSeconds();
    // With the default of 1800 seconds, a gap of 1801 moves on to the next session and a gap of
    // exactly 1800 does not; -1 means no event has come yet.
    if (lastEventWall_ >= 0 && wall - lastEventWall_ > sessionTimeout_) ++session_;
    lastEventWall_ = wall;
    nlohmann::json event = {
        {"name", std::string(name)},
        {"params", nlohmann::json::object()},
        {"game_time", engine_.time().gameTime},
        {"wall_time", wall},
        {"session", runId_ + "-" + std::to_string(session_)},
    };
    if (Append(event.dump() + "\n")) written_.emplace_back(name);
}

bool LocalAnalytics::Append(const std::string& line) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file = path();
    const std::uintmax_t size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
    // An empty file is not rotated: a single line longer than the limit is still written.
    if (!ec && size > 0 && size + line.size() > rotateBytes) {
        const fs::path old = fs::path(folder_) / kOldFileName;
        fs::remove(old, ec);
        fs::rename(file, old, ec);
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    return out && (out << line) && out.flush();
}

}  // namespace bus
