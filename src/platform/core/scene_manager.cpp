/*
 * Switches the engine between registered scenes, building the new one either in a single go or one
 * step a frame into a staging list. LoadScene only records the wanted index and LoadSceneAsync
 * keeps the builder's steps; EndOfFrame acts on both, and LoadNow skips the wait. All of them end
 * in Switch, which removes the old scene before the new one becomes active. The code works
 * directly on the engine's lists, so the build target and build depth it changes must be restored
 * afterwards.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>
#include <exception>

#include "platform/core/engine.h"

namespace bus {

namespace {
const std::string kNoScene;
}

int SceneManager::AddScene(std::string name, SceneBuilder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(scenes_.size()) - 1;
}

int SceneManager::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::NameAt(int index) const {
    return index >= 0 && index < sceneCount() ? scenes_[index].name : kNoScene;
}

const std::string& SceneManager::activeName() const { return NameAt(active_); }

void SceneManager::LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        engine_.log().Write("Scene " + std::to_string(index) + " is not in the scene list");
        return;
    }
    pending_ = index;
}

void SceneManager::LoadScene(const std::string& name) {
    int index = IndexOf(name);
    if (index < 0) {
        engine_.log().Write("Scene '" + name + "' is not in the scene list");
        return;
    }
    pending_ = index;
}

std::shared_ptr<LoadHandle> SceneManager::LoadSceneAsync(const std::string& name) {
    auto handle = std::make_shared<LoadHandle>();
    int index = IndexOf(name);
    if (index < 0) {
        handle->error = "Scene '" + name + "' is not in the scene list";
        engine_.log().Write(handle->error);
        return handle;
    }
    async_ = std::make_unique<AsyncLoad>(AsyncLoad{index, scenes_[index].builder(engine_), handle});
    return handle;
}

bool SceneManager::LoadNow(int index) {
    if (index < 0 || index >= sceneCount()) return false;
    return Switch(index, nullptr);
}

void SceneManager::EndOfFrame() {
    // A direct load wins over a background one, whose partly built scene is dropped.
    if (pending_ >= 0) {
        int index = pending_;
        // Cleared before Switch, so a LoadScene made while the new scene starts is kept for the
        // next end of frame.
        pending_ = -1;
        async_.reset();
        DiscardStaged();
        Switch(index, nullptr);
        return;
    }
    if (!async_) return;
    // One builder step a frame, into the staging list, while the old scene keeps running.
    engine_.target_ = &engine_.staged_;
    ++engine_.buildDepth_;
    bool more = false;
    std::string error;
    try {
        more = async_->steps.Step();
    } catch (const std::exception& e) {
        error = e.what();
    }
    --engine_.buildDepth_;
    // Reached after a failed step too, since the exception is caught above; otherwise later
    // objects would still land in the staging list.
    engine_.target_ = &engine_.objects_;
    auto handle = async_->handle;
    if (!error.empty()) {
        DiscardStaged();
        handle->error = error;
        lastError_ = error;
        engine_.log().Write("Scene load failed: " + error);
        async_.reset();
        return;
    }
    if (more) {
        // Never 1 before the switch: "done" is the flag's job.
        handle->progress = std::min(async_->steps.progress(), 0.99f);
        return;
    }
    int index = async_->index;
    // Taken out, and async_ cleared, before Switch, so that a background load requested during the
    // switch is not wiped out afterwards. The local handle keeps the caller's record alive for the
    // last two writes.
    BuildSteps finished = std::move(async_->steps);
    async_.reset();
    Switch(index, &finished);
    handle->progress = 1.0f;
    handle->isDone = true;
}

// A background build that will never be shown: its components were listed for frames and steps,
// so they leave those lists before their memory goes.
void SceneManager::DiscardStaged() {
    for (auto& o : engine_.staged_)
        for (auto& c : o->components()) c->destroyed_ = true;
    engine_.listsDirty_ = true;
    engine_.CollectGarbage();
    engine_.staged_.clear();
}

// With prebuilt the staged objects are adopted; without it the builder runs to its end here. The
// old scene is gone by then, so when the builder throws, the new index stays active and the result
// is false.
bool SceneManager::Switch(int index, BuildSteps* prebuilt) {
    engine_.DestroySceneObjects();
    engine_.CollectGarbage();
    engine_.FlushStore();  // what the old scene wrote, its last handlers included
    active_ = index;
    ++switches_;
    bool ok = true;
    if (prebuilt) {
        for (auto& o : engine_.staged_) {
            for (auto& c : o->components()) {
                c->staged_ = false;
                // Queued only now that the old scene is gone; FlushCreated below is called once
                // the whole scene is in place.
                engine_.pendingCreate_.push_back(c.get());
            }
            engine_.objects_.push_back(std::move(o));
        }
        engine_.staged_.clear();
        engine_.MembershipChanged();
    } else {
        ++engine_.buildDepth_;
        try {
            BuildSteps steps = scenes_[index].builder(engine_);
            while (steps.Step()) {
            }
        } catch (const std::exception& e) {
            lastError_ = e.what();
            engine_.log().Write("Scene load failed: " + lastError_);
            ok = false;
        }
        --engine_.buildDepth_;
    }
    engine_.FlushCreated();
    return ok;
}

}  // namespace bus
