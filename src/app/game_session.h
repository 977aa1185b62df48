// One run of the game without its window: engine, save, physics, content and the scene list,
// wired together the same way for the window game, the headless runners and tests.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "content/content_set.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/store/key_value_store.h"

namespace bus {

struct SessionOptions {
    std::string saveDir;     // empty: the user's data folder
    std::string contentDir;  // empty: the content shipped with the build
    bool memoryStore = false;
    std::uint64_t seed = 0x5eed;
    bool ads = true;        // false: --no-ads
    bool analytics = true;  // false: --no-analytics
};

class GameSession {
public:
    // Throws ContentError when a content file has a fault.
    explicit GameSession(const SessionOptions& options);
    // With the content already loaded (the window loads it while it opens).
    GameSession(const SessionOptions& options, ContentSet content);
    static ContentSet LoadContentFor(const SessionOptions& options);
    ~GameSession();

    Engine& engine() { return engine_; }
    KeyValueStore& store() { return *store_; }
    const ContentSet& content() const { return content_; }

    // Loads the scene at `index` now. False, with the reason logged, when it failed.
    bool Start(int index = 0);

    // Sends the writes still waiting to the save. False, and a line on stderr, when some of the
    // run's progress did not reach it: a run that lost progress must not report success.
    bool SaveProgress();

    // Prints the store's notice when it is one not yet printed (a damaged save replaced, progress
    // not being saved), so the player hears of each once.
    void TellNewNotice();

private:
    Engine engine_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<PhysicsWorld> physics_;
    ContentSet content_;
    int noticesTold_ = 0;
};

}  // namespace bus
