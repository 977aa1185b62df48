// The local services' application: the dependency check runs on a thread of its own (it creates
// the save folder when missing and checks that it can write there) and hands its answer to the
// main thread through the services' queue.
#pragma once
#include <string>
#include <thread>

#include "platform/services/main_thread_queue.h"
#include "platform/services/service_app.h"

namespace bus {

class LocalServiceApp : public ServiceApp {
public:
    explicit LocalServiceApp(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
    ~LocalServiceApp() override;
    LocalServiceApp(const LocalServiceApp&) = delete;
    LocalServiceApp& operator=(const LocalServiceApp&) = delete;

    void SetFolder(std::string folder) { folder_ = std::move(folder); }  // empty: nowhere to write
    bool CheckAndFixDependenciesAsync(CheckDone done, std::string& error) override;
    void DefaultInstance() override { instanceCreated_ = true; }
    bool instanceCreated() const { return instanceCreated_; }

    // What the check finds for `folder`, on the calling thread.
    static DependencyStatus Check(const std::string& folder);

private:
    MainThreadQueue& mainThread_;
    std::string folder_;
    std::thread worker_;
    bool instanceCreated_ = false;
};

}  // namespace bus
