// The scene list and scene loads: a load takes effect at the end of the frame, destroying every
// object of the old scene except those kept alive; a background load builds the new scene over
// several frames, reports its progress and switches by itself when done.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/build_steps.h"

namespace bus {

class Engine;

// What a background load hands back: progress 0..1 and a done flag.
struct LoadHandle {
    float progress = 0;
    bool isDone = false;
    std::string error;  // set when the builder failed; the old scene stays
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    int AddScene(std::string name, SceneBuilder builder);  // returns its list position
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    int IndexOf(const std::string& name) const;  // -1 when unknown
    const std::string& NameAt(int index) const;

    // Loads take effect at the end of the current frame. Unknown scenes are logged and ignored.
    void LoadScene(int index);
    void LoadScene(const std::string& name);
    std::shared_ptr<LoadHandle> LoadSceneAsync(const std::string& name);

    int activeIndex() const { return active_; }
    // Scenes switched to so far: tells a new scene from the old one even where a new object
    // happens to take the address of the old one's.
    int switchCount() const { return switches_; }
    const std::string& activeName() const;
    bool loading() const { return pending_ >= 0 || async_ != nullptr; }
    const std::string& lastError() const { return lastError_; }

    // Called by the engine at its end-of-frame point.
    void EndOfFrame();
    // Builds a scene now, outside any frame (start-up, tests). False, with lastError(), on failure.
    bool LoadNow(int index);
    // Drops a background build that will never be shown.
    void DiscardStaged();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct AsyncLoad {
        int index;
        BuildSteps steps;
        std::shared_ptr<LoadHandle> handle;
    };
    bool Switch(int index, BuildSteps* prebuilt);

    Engine& engine_;
    std::vector<Entry> scenes_;
    int active_ = -1;
    int switches_ = 0;
    int pending_ = -1;
    std::unique_ptr<AsyncLoad> async_;
    std::string lastError_;
};

}  // namespace bus
