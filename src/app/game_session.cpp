#include "app/game_session.h"

#include "content/content_loader.h"
#include "scenes/scene_list.h"

namespace bus {

ContentSet GameSession::LoadContentFor(const SessionOptions& options) {
    return options.contentDir.empty() ? LoadContent() : LoadContent(options.contentDir);
}

GameSession::GameSession(const SessionOptions& options) : GameSession(options, LoadContentFor(options)) {}

GameSession::GameSession(const SessionOptions& options, ContentSet content) : content_(std::move(content)) {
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
