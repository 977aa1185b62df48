#include "platform/core/system.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bus {

int SystemInfo::DeviceMemoryMb() const {
    if (memoryOverrideMb > 0) return memoryOverrideMb;
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024LL * 1024LL));
}

static bool IsWebAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool SystemInfo::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    openedUrls_.push_back(url);
    if (!launchBrowser) return true;
    // argv, not a shell line: the address can never become a command.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    // xdg-open may wait for a browser to start, or for ever: the frame never waits with it.
    launched_.push_back(pid);
    return true;
}

void SystemInfo::ReapLaunched() {
    for (std::size_t i = 0; i < launched_.size();) {
        int status = 0;
        const pid_t rc = waitpid(launched_[i], &status, WNOHANG);
        if (rc == 0) {
            ++i;
            continue;
        }
        launched_[i] = launched_.back();  // finished, or not ours to wait for any more
        launched_.pop_back();
    }
}

}  // namespace bus
