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
    // record it. Returns false for anything that is not a plain web address.
    bool OpenUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    bool launchBrowser = false;  // the window game turns this on

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    int qualityLevel = 0;  // graphics quality preset index, 0 (low) to 5

private:
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
};

}  // namespace bus
