// Work handed to the main thread by a service's own thread: posted from anywhere, run by the
// frame's service tick.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace bus {

class MainThreadQueue {
public:
    void Post(std::function<void()> work) {
        std::lock_guard<std::mutex> lock(mutex_);
        posted_.push_back(std::move(work));
    }
    // Main thread only. Work posted while this runs waits for the next call.
    void RunPosted() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (posted_.empty()) return;
            running_.swap(posted_);
        }
        for (auto& work : running_) work();
        running_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> running_;
};

}  // namespace bus
