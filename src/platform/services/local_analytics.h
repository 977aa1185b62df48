// Analytics kept on the player's machine: each event is one JSON line in analytics.jsonl in the
// save folder, with its name, parameters, game time, wall time and session. The file is rotated
// to analytics.1.jsonl at 1 MB. The game never reads it back; nothing leaves the machine.
//
// Collection is on unless the game switches it off or the player said no (the menu setting or
// --no-analytics); the player's no wins over the game's switch. A session is one run, and a new
// one starts when no event came for longer than the idle time-out.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/analytics_service.h"

namespace bus {

class Engine;

class LocalAnalytics : public AnalyticsService {
public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOldFileName = "analytics.1.jsonl";

    explicit LocalAnalytics(Engine& engine);

    void SetFolder(std::string folder) { folder_ = std::move(folder); }  // empty: nowhere
    void SetPlayerAllows(bool allows) { playerAllows_ = allows; }
    bool collecting() const { return playerAllows_ && collectionEnabled_; }

    void SetAnalyticsCollectionEnabled(bool on) override { collectionEnabled_ = on; }
    void SetSessionTimeoutDuration(double seconds) override { sessionTimeout_ = seconds; }
    double sessionTimeout() const { return sessionTimeout_; }
    void LogEvent(std::string_view name) override;

    std::string path() const;
    // Names of the events that reached the file in this run, oldest first (scenarios check them).
    const std::vector<std::string>& written() const { return written_; }
    std::uintmax_t rotateBytes = kRotateBytes;

private:
    bool Append(const std::string& line);

    Engine& engine_;
    std::string folder_;
    std::string runId_;
    std::vector<std::string> written_;
    double sessionTimeout_ = 30 * 60;
    double lastEventWall_ = -1;  // seconds since the epoch
    int session_ = 1;
    bool playerAllows_ = true;
    bool collectionEnabled_ = true;
};

}  // namespace bus
