// The analytics service as the game uses it: a data collection switch, the idle time-out after
// which a visit counts as new, and events by name.
#pragma once
#include <string_view>

namespace bus {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void SetAnalyticsCollectionEnabled(bool on) = 0;
    virtual void SetSessionTimeoutDuration(double seconds) = 0;
    virtual void LogEvent(std::string_view name) = 0;
};

}  // namespace bus
