// What the analytics and push services share: the check that they can run on this machine
// (asynchronous, fixing what it can) and the default application instance they work through.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace bus {

enum class DependencyStatus : std::uint8_t {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,  // the catch-all, and the value before any check has reported
};

const char* NameOf(DependencyStatus status);

class ServiceApp {
public:
    using CheckDone = std::function<void(DependencyStatus)>;
    virtual ~ServiceApp() = default;
    // Starts the check; `done` runs later on the main thread. False, with `error`, when the
    // check could not even be started (then `done` never runs).
    virtual bool CheckAndFixDependenciesAsync(CheckDone done, std::string& error) = 0;
    // Creates the default application instance on first use.
    virtual void DefaultInstance() = 0;
};

}  // namespace bus
