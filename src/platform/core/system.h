// What the game asks of the device: memory size, its own identifier, external addresses, quitting.
#pragma once
#include <string>
#include <vector>

namespace bus {

class SystemInfo {
public:
    static constexpr const char* kAppIdentifier = "com.tarnwick.citybus";

    // Total system memory in MB, from the operating system unless a test set an override.
    int DeviceMemoryMb() const;
    int memoryOverrideMb = 0;  // > 0: reported instead of the real figure
    const char* AppIdentifier() const { return kAppIdentifier; }

    // Opens an http(s) address in the user's browser, with no shell in between. Headless runs only
    // record it. Returns false for anything that is not a plain web address or when the opener
    // cannot be started. Never waits for it: the opener is reaped by ReapLaunched.
    bool OpenUrl(const std::string& url);
    // Collects openers that have finished, without waiting; the engine calls it every frame.
    void ReapLaunched();
    std::size_t runningLaunches() const { return launched_.size(); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    bool launchBrowser = false;  // the window game turns this on

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    int qualityLevel = 0;  // graphics quality preset index, 0 (low) to 5

private:
    std::vector<std::string> openedUrls_;
    std::vector<int> launched_;  // process ids of openers not yet reaped
    bool quitRequested_ = false;
};

}  // namespace bus
