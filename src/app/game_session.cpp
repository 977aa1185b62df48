#include "app/game_session.h"

#include "content/content_loader.h"
#include "scenes/scene_list.h"

namespace bus {

GameSession::GameSession(const SessionOptions& options)
    : content_(options.contentDir.empty() ? LoadContent() : LoadContent(options.contentDir)) {
    if (options.memoryStore)
        store_ = KeyValueStore::InMemory();
    else
        store_ = std::make_unique<KeyValueStore>(
            options.saveDir.empty() ? KeyValueStore::DefaultDir(SystemInfo::kAppIdentifier) : options.saveDir);
    engine_.store = store_.get();
    engine_.random().Seed(options.seed);
    physics_ = std::make_unique<PhysicsWorld>(engine_);
    RegisterComponentClasses();
    RegisterScenes(engine_, content_);
}

GameSession::~GameSession() {
    // Scene objects go before the world they stand in, and the world before the engine.
    engine_.DestroyAllObjects();
}

bool GameSession::Start(int index) { return engine_.scenes().LoadNow(index); }

}  // namespace bus
